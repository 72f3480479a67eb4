/*
 * Sends the game's requests to a server on a manual clock and checks what they cost, pay, store or
 * refuse. A test takes a phone with a developed or a new account, then sends flags through `ok`,
 * which throws on a refusal, or through `send` where the error code matters. Results are read from
 * the reply or from a fresh game info. Requests report kGold unless their keys say otherwise, and
 * prices are taken from that reported sum. Gold spent in one call is therefore back in the next,
 * while rubies, which no request reports, add up over the test.
 */
#include "game/gameManager/tables/KindCode.h"
#include "server/ServerFixture.h"

#include <set>

namespace mirrowen::test {
namespace {

using Rules = ServerTest;

TEST_F(Rules, LevelSavesKeepTheHigherAndTheCollectionOutlivesASale)
{
    Phone a = developed();
    const int id = a.animalId("ACL01", 15);
    // The order matters: 17 arrives after 20 and so asks for a lower level than the stored one.
    for (const int lv : {20, 17})
        a.ok("save_one_animal", {{"idx", id}, {"animal_data", {{"lv", lv}}}});
    EXPECT_EQ(a.ok("sell_animal", {{"idx", id}, {"gold", 50}})["sellgold"], 2000);
    // The sale reported 50 gold of its own, so the balance is 50 + 2000. The game info request
    // behind `user` reports kGold as usual, and that must not overwrite the balance.
    EXPECT_EQ(a.user("user_gold"), 2050);
    // The animal is gone by now, so this level can only come from the collection's own record.
    EXPECT_EQ(rowWith(a.ok("update_coll")["coll_result"], {{"code", "ACL01"}})["maxLv"], 20);

    Phone b = newcomer("b");
    Json animals = b.ok("end_tutorial2")["animal_list"];
    b.ok("sell_animal", {{"idx", animals[0]["idx"]}});
    // One sale from the tutorial's animals is allowed; the next is refused with E4001.
    EXPECT_EQ(b.send("sell_animal", {{"idx", animals[1]["idx"]}}).code, "E4001");
}

TEST_F(Rules, EvolutionChargesTheTablesPriceWhateverTheRequestSays)
{
    Phone a = developed();
    // The request offers a price of 1, yet 600 is charged. The target goes from level 10 to 11 and
    // the added animal is used up.
    Json paid = a.ok(
        "evol_animal",
        {{"targetIdx", a.animalId("ACH02", 10)}, {"addIdx", a.animalId("ACW01", 10)}, {"priceType", 0}, {"price", 1}});
    EXPECT_EQ(paid["price"], 600);
    EXPECT_EQ(a.user("user_gold"), kGold - 600);
    EXPECT_FALSE(a.animal("ACH02", 11).is_null());
    EXPECT_TRUE(a.animal("ACW01", 10).is_null());

    // With price type 1 and no second animal (-1), the step is paid in rubies: 40, not the 1 that
    // was sent.
    paid =
        a.ok("evol_animal", {{"targetIdx", a.animalId("ABL01", 20)}, {"addIdx", -1}, {"priceType", 1}, {"price", 1}});
    EXPECT_EQ(paid["ruby"], 3000 - 40);
    // This request reported kGold again and cost no gold, so the 600 from the first evolution no
    // longer shows.
    EXPECT_EQ(a.user("user_gold"), kGold);
}

TEST_F(Rules, AnItemHasOneWearerAndAnUpgradeIsWorkedOutFromItsMaterials)
{
    Phone a = developed();
    Json wearer = a.animal("ABH01", 25);
    // The item is still worn by another animal. The reply names that animal in `same_aidx`, so
    // that the game can undress it too, and the server sets its item to -1.
    const Json worn =
        a.ok("save_animal_item", {{"animal_idx", a.animalId("ACH01", 11)}, {"item_idx", wearer["item_idx"]}});
    EXPECT_EQ(worn["same_aidx"], wearer["idx"]);
    EXPECT_EQ(a.animal("ABH01", 25)["item_idx"], -1);
    EXPECT_EQ(a.animal("ACH01", 11)["item_idx"], wearer["item_idx"]);

    const std::vector<int> plain = a.itemIds(0, 1);
    // The level 20 and the price 0 in the request are ignored. Two level 1 materials give 200
    // experience, which takes the target to level 2 for 200 gold.
    Json upgraded = a.ok("upgrade_item",
                         {{"item_idx", plain[0]}, {"mat_idx_arr", {plain[1], plain[2]}}, {"tlv", 20}, {"tprice", 0}});
    EXPECT_EQ(upgraded["lv"], 2);
    EXPECT_EQ(upgraded["exp"], 200);
    EXPECT_EQ(upgraded["price"], 200);
    // The materials are consumed and the target is now level 2, so no item of grade 0 and level 1
    // is left.
    EXPECT_TRUE(a.itemIds(0, 1).empty());
    EXPECT_EQ(a.ok("sell_item", {{"item_idx", plain[0]}})["sellgold"], 125);
    EXPECT_TRUE(a.itemIds(0, 2).empty());
}

TEST_F(Rules, BuildingsAreBoughtSwappedAndRemoved)
{
    Phone a = developed();
    // Sends a price of 1 and the area "S" whatever the building, and returns the price that the
    // server charged instead.
    const auto buy = [&](const char* flag, const char* type, int lv) {
        return a.ok(flag, {{"db_idx", a.plotId(type)}, {"lv", lv}, {"area", "S"}, {"price", 1}})["price"];
    };
    EXPECT_EQ(buy("buy_town", "F4", 1), 1000);
    EXPECT_EQ(buy("upg_town", "F1", 8), 16000);
    EXPECT_EQ(buy("upg_town", "E0", 6), 60000);
    EXPECT_EQ(buy("upg_town", "D3", 5), 160000);
    // Only the last purchase shows, because each of the four requests reported the full kGold
    // before its price was taken off.
    EXPECT_EQ(a.user("user_gold"), kGold - 160000);
    // The request said "S", so the area comes from the server's own rules for the building.
    EXPECT_EQ(a.plot("F1")["area"], "L");

    a.ok("change_town", {{"select_town", a.plotId("F0")}, {"change_town", a.plotId("D1")}});
    // `rowWith` matches the type and both coordinates at once, so a building that stayed on its
    // old plot gives null and fails the check.
    EXPECT_FALSE(rowWith(a.info()["town_list"], {{"town_type", "F0"}, {"tx", 3}, {"ty", 2}}).is_null());
    EXPECT_FALSE(rowWith(a.info()["town_list"], {{"town_type", "D1"}, {"tx", 1}, {"ty", 1}}).is_null());

    const int cage = a.plotId("F4");
    EXPECT_EQ(a.ok("save_farm_animal", {{"idx", a.animalId("ASS02", 1)}, {"farm_idx", cage}})["dir"], "in");
    EXPECT_EQ(a.animal("ASS02", 1)["farm_idx"], cage);
    // Selling a cage with an animal in it must also release the animal. Otherwise its `farm_idx`
    // would still point at a cage of level 0. The plot itself stays in the list, ready to be
    // bought again.
    EXPECT_EQ(a.ok("sell_farm", {{"idx", cage}})["tidx"], cage);
    EXPECT_EQ(a.animal("ASS02", 1)["farm_idx"], -1);
    EXPECT_EQ(a.plot("F4")["lv"], 0);

    Phone b = newcomer("b");
    b.ok("end_tutorial2");
    for (const char* type : {"F2", "F3"})
        b.ok("sell_farm", {{"idx", b.plotId(type)}});
    // With F2 and F3 gone, the sale of F0 is refused.
    EXPECT_EQ(b.send("sell_farm", {{"idx", b.plotId("F0")}}).code, "E1001");
}

TEST_F(Rules, WaitsEndOnTimeEvenByTheGamesSlightlyEarlyClock)
{
    Phone a = developed();
    const Json decoration{{"lv", 1}, {"px", 7}, {"py", -9}};
    const Json freeDraw{{"shop_code", "item_g1_free"}};
    const Json beach{{"park_type", 2}, {"aidx", a.animalId("ACH01", 11)}, {"plus_t", 1}};
    // One wait: the request that begins it, the one that is refused until it is over, and the keys
    // that both share. The decoration and the free draw use a single flag, since taking the reward
    // begins the next wait.
    struct Wait {
        const char* start;
        const char* finish;
        Json keys;
        std::chrono::seconds time;
    };
    for (const Wait& wait :
         {Wait{"get_deco_ruby", "get_deco_ruby", decoration, 12h}, Wait{"draw_item", "draw_item", freeDraw, 3h},
          Wait{"start_park", "get_park_reward", beach, 30min}}) {
        SCOPED_TRACE(wait.finish);
        a.ok(wait.start, wait.keys);
        // Five seconds early is too soon, but one second early is accepted. For the 12 hour wait
        // that means a refusal at 11:59:55 and a reward at 11:59:59.
        clock.advance(wait.time - 5s);
        EXPECT_NE(a.send(wait.finish, wait.keys).code, "TRUE");
        clock.advance(4s);
        EXPECT_EQ(a.send(wait.finish, wait.keys).code, "TRUE");
        // The same request at the same moment must fail, or one wait could be paid twice.
        EXPECT_NE(a.send(wait.finish, wait.keys).code, "TRUE");
    }
}

TEST_F(Rules, AWalkIsRememberedAndPaysWhatItsReplySays)
{
    Phone a = developed();
    const int walker = a.animalId("ACH01", 11);
    a.ok("start_park", {{"park_type", 2}, {"aidx", walker}});
    Json before = a.info()["user_info"];
    EXPECT_EQ(before["park_d2"], "ACH01|11|-1");
    // The stored time is the end of the walk, 30 minutes ahead, not its start.
    EXPECT_EQ(before["park_t2"], clock.epochSeconds() + 1800);
    EXPECT_EQ(before["user_gold"], kGold - 200);
    // An animal that is out walking cannot start a second walk in another park.
    EXPECT_EQ(a.send("start_park", {{"park_type", 0}, {"aidx", walker}}).code, "E1001");

    // The 5 rubies are charged although the request says 0. The repeat says 5 and costs nothing,
    // so both replies show 2995.
    EXPECT_EQ(a.ok("remove_limit", {{"aidx", walker}, {"price", 0}})["ruby"], 3000 - 5);
    EXPECT_EQ(a.ok("remove_limit", {{"aidx", walker}, {"price", 5}})["ruby"], 3000 - 5);
    // Lifting the limit does not end the walk: its park stays taken until the reward is collected.
    EXPECT_EQ(a.send("start_park", {{"park_type", 2}, {"aidx", walker}}).code, "E1001");

    clock.advance(30min);
    // Read again just before the claim, because the rubies spent since the first reading would
    // otherwise count against the reward.
    before = a.info()["user_info"];
    const Json reward = a.ok("get_park_reward", {{"park_type", 2}});
    Json after = a.info()["user_info"];
    // The walk cost 200 gold at level 11, so it must pay back more than that.
    EXPECT_GT(reward["gold"], 200);
    EXPECT_EQ(after["park_t2"], 0);
    // Pairs each name in the reward with the account field it adds to. `at` throws on an absent
    // name, so the reply has to carry all nine, zeros included.
    const std::map<std::string, std::string> totals{{"gold", "user_gold"}, {"feed", "user_feed"}, {"ruby", "ruby"},
                                                    {"exp", "town_exp"},   {"p", "powerup"},      {"a1", "free_a_g1"},
                                                    {"a2", "free_a_g2"},   {"i1", "free_i_g1"},   {"i2", "free_i_g2"}};
    for (const auto& [gain, total] : totals)
        EXPECT_EQ(after[total].get<int>() - before[total].get<int>(), reward.at(gain)) << gain;
}

TEST_F(Rules, ACouponPaysASingleDrawBeforeMoneyDoes)
{
    Phone a = developed();
    const auto draw = [&](const char* code) { return a.ok("draw_item", {{"shop_code", code}, {"price", 1}}); };
    EXPECT_EQ(draw("heart_i_g2")["heart"], 10);
    // A draw of five is charged in full and leaves the coupon alone; only the single draw after it
    // uses the coupon.
    Json five = draw("item_g2_5");
    EXPECT_EQ(five["price"], 48000);
    EXPECT_EQ(five["item_list"].size(), 5);
    EXPECT_EQ(five["free_i_g2"], 1);
    Json withCoupon = draw("item_g2_1");
    EXPECT_EQ(withCoupon["price"], 0);
    EXPECT_EQ(withCoupon["free_i_g2"], 0);
    // Coupons belong to one kind of draw, so paying for an item leaves the animal coupon
    // untouched.
    EXPECT_EQ(withCoupon["free_a_g2"], 1);
    EXPECT_EQ(draw("item_g2_1")["price"], 12000);
    EXPECT_EQ(draw("animal_r1_5")["ruby"], 2600);

    // 33 animals in 40 slots: five more fit once, and after an extension again.
    draw("animal_g2_5");
    // 38 animals and five more would make 43. The draw is refused as a whole, not filled up to 40,
    // so the list stays at 38.
    EXPECT_EQ(a.send("draw_item", {{"shop_code", "animal_g2_5"}}).code, "E1002");
    EXPECT_EQ(a.info()["animal_list"].size(), 38);
    EXPECT_EQ(a.ok("extend_slot", {{"info_type", "info_animal"}})["ruby"], 2450);
    draw("animal_g2_5");

    EXPECT_EQ(a.ok("buy_shop", {{"shop_code", "feed_3"}})["buy_amount"], 220000);
    EXPECT_EQ(a.user("user_feed"), kFeed + 220000);
    EXPECT_EQ(a.ok("buy_powerup", {{"buy_type", "power10"}})["powerup"], 17);
}

TEST_F(Rules, EachDrawYieldsExactlyTheGradesThatTheShopPromises)
{
    // Gold is reported afresh with each draw, but rubies are not, so the r1 draws need a large
    // stock to last through the loop.
    Phone a = developed("a", {.rubies = 100'000});
    const std::map<std::string, std::set<int>> promised{{"animal_g1_1", {0, 1}},     {"animal_g2_1", {0, 1, 2}},
                                                        {"animal_r1_1", {1, 2, 3}},  {"item_g1_1", {0, 1, 2, 3}},
                                                        {"item_g2_1", {1, 2, 3, 4}}, {"item_r1_1", {2, 3, 4, 5}}};
    for (const auto& [code, grades] : promised) {
        std::set<int> seen;
        // Draws at least 40 times, so that a grade outside the promised set has a chance to
        // appear, then goes on until as many grades as promised were seen. The limit of 300 ends
        // the loop when one never comes.
        for (int count = 0; count < 300 && (count < 40 || seen.size() < grades.size()); ++count) {
            const Json row = a.ok("draw_item", {{"shop_code", code}})["item_list"][0];
            // Item rows carry their grade; for an animal it is worked out from its code.
            const bool isItem = row.contains("grade");
            seen.insert(isItem ? row["grade"].get<int>()
                               : kindCode::gradeNum(kindCode::grade(row["animal_code"].get<std::string>())));
            // Each prize is sold at once so the slots never fill up. The item sale reads
            // `item_idx` and the animal sale `idx`, so both keys are sent.
            a.ok(isItem ? "sell_item" : "sell_animal", {{"idx", row["idx"]}, {"item_idx", row["idx"]}});
        }
        EXPECT_EQ(seen, grades) << code;
    }
}

TEST_F(Rules, ShortagesHaveTheirOwnCodesAndCarryEveryTotal)
{
    Phone a = developed("a", {.rubies = 9, .hearts = 4});
    const int resting = a.animalId("ASL01", 74);
    // Entering a contest leaves the animal resting, which gives `remove_limit` below something to
    // charge for.
    a.enterContest(0, {resting});
    const std::tuple<const char*, Json, const char*> cases[]{
        {"draw_item", {{"shop_code", "item_r1_1"}}, "E1001"},
        {"draw_item", {{"shop_code", "heart_a_g1"}}, "E1003"},
        {"extend_slot", {{"info_type", "info_item"}}, "E3001"},
        {"buy_powerup", {{"buy_type", "power3"}}, "E3001"},
        {"remove_limit", {{"aidx", resting}}, "E3001"},
        {"evol_animal", {{"targetIdx", a.animalId("ACH02", 10)}, {"addIdx", -1}, {"priceType", 1}}, "E3001"},
        {"share_evt", {}, "E6001"},
    };
    for (const auto& [flag, keys, code] : cases) {
        Reply reply = a.send(flag, keys);
        EXPECT_EQ(reply.code, code) << flag;
        // The same totals are expected after each case, which also proves that no refused request
        // took anything. Wrapping the reply in an array lets `rowWith` check these keys and ignore
        // the others.
        const Json totals{{"ruby", 9}, {"real_ruby", 9}, {"heart", 4}, {"free_i_g2", 1}, {"item_slot_lv", 3}};
        EXPECT_FALSE(rowWith(Json::array({reply.result}), totals).is_null()) << flag;
    }

    Phone rich = developed("rich", {.rubies = 100'000});
    // The slots begin at level 3, so 24 extensions reach 27. The rubies are plentiful, so the
    // refusal that follows comes from the limit, with its own code E5001, and not from a shortage.
    for (int level = 3; level < 27; ++level)
        rich.ok("extend_slot", {{"info_type", "info_item"}});
    Reply atLimit = rich.send("extend_slot", {{"info_type", "info_item"}});
    EXPECT_EQ(atLimit.code, "E5001");
    EXPECT_EQ(atLimit.result["item_slot_lv"], 27);
}

TEST_F(Rules, QuestsPayOnlyForTheLevelsThatWereReached)
{
    Phone a = developed();
    // Claims one level after another until the server refuses, starting from the given level.
    const auto claimAll = [&](int category, int type, int lv) {
        while (a.send("save_quest", {{"questCate", category}, {"questType", type}, {"lv", lv}}).code == "TRUE")
            ++lv;
    };
    // The `questStr` sent along claims far more than was reached and must have no effect: only
    // type 3 moves, from 5 to 6.
    Json first = a.ok("save_quest", {{"questCate", 0}, {"questType", 3}, {"lv", 5}, {"questStr", "ccccccccccc"}});
    EXPECT_EQ(first["exp"], 608850 + 1000);
    EXPECT_EQ(first["lv"], 6);

    // One hexadecimal digit for each quest type, holding the next level to claim, so "a" stands
    // for 10.
    const std::string claimed = a.info()["quest_info"]["qd_n"];
    EXPECT_EQ(claimed, "9a364242324");
    for (int type = 0; type < 11; ++type)
        claimAll(0, type, std::stoi(claimed.substr(type, 1), nullptr, 16));
    // Compared with the string above, the digits moved by six in all: 9 to a, 6 to 7, 2 to 4, 2 to
    // 3 and 3 to 4. With the first claim that makes seven rewards and 700 rubies.
    EXPECT_EQ(a.info()["quest_info"]["qd_n"], "aa374443424");
    EXPECT_EQ(a.user("ruby"), 3000 + 600 + 100);

    Json unicorn = a.ok("save_quest", {{"questCate", 1}, {"questType", 1}, {"lv", 0}});
    EXPECT_EQ(unicorn["gold"], 4000);
    EXPECT_EQ(a.send("save_quest", {{"questCate", 1}, {"questType", 1}, {"lv", 1}}).code, "E1001");
}

TEST_F(Rules, AttendanceAndSharingPayOnceInALocalDay)
{
    // Sharing pays only while a `share_evt` notice is set; without one it is refused with E6001.
    restart(R"({"notice": [{"type": "share_evt"}]})");
    Phone a = developed();
    EXPECT_GT(a.ok("attend")["attend_ruby"], 0);
    const Json shared = a.ok("share_evt");
    EXPECT_EQ(shared["real_ruby"], a.user("ruby"));

    // The clock starts at 21:00, so this is 23:59:59 on the same day. One second later the date
    // changes and both rewards are open again, though far less than 24 hours have passed.
    clock.advance(3h - 1s);
    Json again = a.ok("attend");
    EXPECT_EQ(again["attend_ruby"], 0);
    EXPECT_EQ(again["attend_cnt"], 1);
    EXPECT_EQ(again["ruby"], shared["real_ruby"]);
    EXPECT_EQ(a.send("share_evt").code, "E6002");

    clock.advance(1s);
    EXPECT_EQ(a.ok("attend")["attend_cnt"], 2);
    EXPECT_EQ(a.send("share_evt").code, "TRUE");
}

TEST_F(Rules, VideosPayByKindOnTheNetworksThatAreOn)
{
    restart(R"({"video_admob": 0})");
    Phone a = developed("a", {.hearts = 98});
    // Reports a value of 8000 whatever the kind. Gold pays that value, while for rubies the reply
    // states its own reward.
    const auto watch = [&](const char* kind, const char* network = "unity") {
        return a.send("video_ad_reward", {{"video_type", network}, {"call_type", kind}, {"get_value", 8000}});
    };
    EXPECT_EQ(watch("rand_gold").result["get_value"], 8000);
    EXPECT_EQ(a.user("user_gold"), kGold + 8000);
    Json rubies = watch("rand_ruby").result;
    EXPECT_EQ(rubies["ruby"], 3000 + rubies["reward"].get<int>());
    EXPECT_EQ(watch("rand_power").result["powerup"], 6);
    EXPECT_EQ(watch("rand_heart").result["heart"], 99);
    // This network is the one that the settings turned off.
    EXPECT_EQ(watch("rand_ruby", "admob").code, "E1001");
}

TEST_F(Rules, NoticesRunBetweenTheirDatesAndAGiftIsGivenOnce)
{
    // With the test's start as second 0, both notices begin at 10 and the second one ends at 110.
    // The checks run at 0, 60 and 120.
    const std::int64_t start = clock.epochSeconds() + 10;
    restart(Json{{"notice",
                  {{{"type", "sp_item_1"}, {"data", "Y"}, {"sdate", start}},
                   {{"type", "free_t_evt"}, {"data", "60"}, {"sdate", start}, {"edate", start + 100}}}}}
                .dump());
    Phone a = developed();
    const Json gift{{"draw_type", "sp_item_1"}};
    const Json freeDraw{{"shop_code", "animal_g1_free"}};
    EXPECT_TRUE(a.info()["notice"].empty());
    EXPECT_EQ(a.send("draw_sp_item", gift).code, "E1001");
    a.ok("draw_item", freeDraw);

    clock.advance(60s);
    EXPECT_EQ(a.info()["notice"].size(), 2);
    EXPECT_GE(a.ok("draw_sp_item", gift)["item_list"]["grade"], 2);
    EXPECT_EQ(a.send("draw_sp_item", gift).code, "E1001");
    // A gift that was taken leaves the player's notices, so only the event remains.
    EXPECT_EQ(a.info()["notice"].size(), 1);
    // The last free draw was 60 seconds ago, which is enough while `free_t_evt` runs. At second
    // 120 the event is over, and the same 60 seconds no longer are.
    a.ok("draw_item", freeDraw);

    clock.advance(60s);
    EXPECT_EQ(a.send("draw_item", freeDraw).code, "E1002");
}

} // namespace
} // namespace mirrowen::test
