/*
 * Checks what players do to each other: contests, rankings, hearts and likes. Most tests drive a
 * server through one or two phones and move the manual clock past a limit. Two need no server: one
 * compares prices with fixed numbers, the other runs the leaderboards on a store of their own
 * beside a plain array of points.
 */
#include "game/gameManager/tables/OutingRules.h"
#include "platform/Bitmap.h"
#include "server/ServerFixture.h"

namespace mirrowen::test {
namespace {

using Contests = ServerTest;
using Social = ServerTest;

TEST(OutingRules, PricesRiseByTierAndWalksStopAtLevel70)
{
    // Prices climb by 20 a level from 11 to 20 (200 to 380) and by 30 from 21 to 30 (410 to 680).
    // The walk price at level 80 equals the contest price at 70.
    for (const auto& [lv, price] : {std::pair(11, 200), {20, 380}, {21, 410}, {30, 680}, {70, 2880}})
        EXPECT_EQ(OutingRules::contestEntryPrice(lv), price);
    EXPECT_EQ(OutingRules::contestEntryPrice(80), 3680);
    EXPECT_EQ(OutingRules::walkPrice(80), 2880);
    EXPECT_EQ(OutingRules::contestPrize(411, 2), 616);
}

TEST_F(Contests, AResentResultGetsTheSameAnswerAndIsCreditedOnce)
{
    Phone a = developed();
    a.enterContest(0, {a.animalId("ACH01", 11), a.animalId("ABL01", 20), a.animalId("ABW02", 22)});
    EXPECT_EQ(a.animal("ABL01", 20)["condt"], clock.epochSeconds() + 600);

    // Here `gold` is the amount won and replaces the balance that a phone normally reports.
    const Json report = contestReport(0, 8, 4 * 1020 + 70, 2, 1);
    const Json first = a.ok("end_contest", report);
    // The settled result has to be in the store, not just in memory, for the resent report to get
    // the same reply.
    restart();
    EXPECT_EQ(a.ok("end_contest", report), first);
    // A different report is not a resend, and with the contest settled there is nothing left to
    // end.
    EXPECT_EQ(a.send("end_contest", contestReport(0, 4)).code, "E1001");

    EXPECT_EQ(first["afterpoint"], 128);
    // The report claimed 999 experience; the server credits its own 53.
    EXPECT_EQ(first["g_exp"], 53);
    EXPECT_EQ(first["updown"][1]["custno"], a.custno);
    // Entry cost 200 + 380 + 440 = 1020 for levels 11, 20 and 22. The win of 4 * 1020 + 70 on top
    // of kGold - 1020 leaves kGold + 3 * 1020 + 70, credited once despite two reports.
    const Json expected{
        {"ruby", 3002}, {"powerup", 4}, {"town_exp", 608850 + 53}, {"user_gold", kGold + 3 * 1020 + 70}};
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(a.user(key.c_str()), value) << key;
}

TEST_F(Contests, PeopleNearTheLevelMeetFirstThenNeighboursThenComputers)
{
    Phone a = developed("a", {.nick = "Ann"});
    Phone b = developed("b", {.nick = "Bo"});
    Json alone = a.enterContest(1, {a.animalId("ACH01", 11)});
    ASSERT_EQ(alone.size(), 2);
    EXPECT_NE(alone[0]["nick"], alone[1]["nick"]);
    EXPECT_LT(std::stoi(alone[0]["custno"].get<std::string>()), 1000);

    Json met = b.enterContest(1, {b.animalId("ACS01", 12), b.animalId("ACL01", 15)})[0];
    EXPECT_EQ(met["nick"], "Ann");
    // This is the animal as the server stores it, not the exaggerated `adata` that the phone sent.
    // Ann entered with one animal, so the computer fills her second place.
    EXPECT_EQ(met["animal_a"], "ACH01|11|-1|65|65|88");
    EXPECT_EQ(met["animal_b"], "cpu");
    // Ann entered contest 1 at level 11, so neither contest 0 nor a team at level 55 may meet her.
    EXPECT_NE(b.enterContest(0, {b.animalId("ACH01", 11)})[0]["nick"], "Ann");
    EXPECT_NE(b.enterContest(1, {b.animalId("AAW01", 55)})[0]["nick"], "Ann");

    const int champion = b.animalId("ASL01", 74);
    b.ok("save_one_animal", {{"idx", champion}, {"animal_data", {{"lv", 80}}}});
    Json peerless = b.enterContest(1, {champion});
    ASSERT_EQ(peerless.size(), 2);
    EXPECT_EQ(peerless[1]["animal_a"], "cpu");
}

TEST_F(Contests, WeeklyPointsRestartOnThursdayAtTwo)
{
    Phone a = developed();
    const auto ranking = [&](int type) { return a.ok("get_rank", {{"contest_type", 0}, {"rank_type", type}}); };
    // From Friday 21:00 this leads to Thursday 01:59:59, the last second of the week.
    clock.advance(5 * 24h + 5h - 1s);
    Json weekly = ranking(0);
    EXPECT_EQ(weekly["my_point"], 24);
    EXPECT_EQ(weekly["total_rank"][weekly["my_rank"].get<int>() - 1]["custno"], a.custno);

    clock.advance(1s);
    weekly = ranking(0);
    EXPECT_EQ(weekly["my_point"], 0);
    // Without points the player falls behind the 30 listed places, so the rank is 31 and the list
    // does not show them. The overall points stay at 120.
    EXPECT_EQ(weekly["my_rank"], 31);
    EXPECT_EQ(weekly["total_rank"].size(), 30);
    EXPECT_EQ(ranking(1)["my_point"], 120);
}

TEST(Leaderboards, PlacesListsAndSurroundingsAgreeWithPlainCounting)
{
    using namespace server;
    const TempFolder folder;
    Store store(folder.path());
    const Transaction transaction = store.transaction();
    Leaderboards boards = store.boards();
    constexpr Board kBoard = Board::RunTotal;

    Random random(3);
    std::vector<int> points(120);
    for (int change = 0; change < 600; ++change) {
        const int player = random.below(120);
        // The range of a step depends on the player, from below 4 to below 8388608. Narrow ranges
        // make ties likely and wide ones spread the scores.
        const int step = (random.chance(0.8) ? 1 : -1) * random.below(1 << (2 + player % 22));
        boards.add(kBoard, player, step);
        points[player] = std::clamp(points[player] + step, 0, Leaderboards::kMaxPoints);
    }

    for (int player = 0; player < 120; ++player) {
        const Score own{player, points[player]};
        // Equal scores share a place: it is one more than the number of players with strictly more
        // points.
        const int place = 1 + static_cast<int>(std::ranges::count_if(points, [&](int p) { return p > own.points; }));
        ASSERT_EQ(boards.placeFor(kBoard, own.points), place);
        const std::vector<Score> top = boards.top(kBoard, own, 50);
        ASSERT_EQ(top.size(), 50);
        // A player is listed ahead of others with the same score, so the index is the place less
        // one. Beyond place 50 the search ends at 50, meaning not listed.
        EXPECT_EQ(std::ranges::find(top, player, &Score::custno) - top.begin(), std::min(place - 1, 50));

        const std::vector<Score> around = boards.around(kBoard, own);
        EXPECT_EQ(around[place == 1 ? 0 : 1].custno, player);
        EXPECT_TRUE(std::ranges::is_sorted(around, std::greater(), &Score::points));
        // The row after the player must still be among the 50 for the comparison. Place 5 is
        // checked against top[3] and top[5]; place 1 has nobody above, so it starts at top[0] and
        // ends at top[2].
        if (place <= 49) {
            ASSERT_EQ(around.size(), 3);
            EXPECT_EQ(around[0].points, top[std::max(place - 2, 0)].points);
            EXPECT_EQ(around[2].points, top[std::max(place, 2)].points);
        }
    }
}

TEST_F(Social, TwoPlayersFindVisitAndLikeEachOtherAndLeaveAHeart)
{
    Phone host = developed("host");
    Phone guest = newcomer("guest");
    EXPECT_EQ(guest.ok("find_user", {{"fcustno", host.custno}})["nick"], "Tester");
    Json suggested = guest.ok("fri_list", {{"nextact", "gofri"}});
    EXPECT_EQ(suggested["nextact"], "gofri");
    EXPECT_FALSE(rowWith(suggested["fri_list"], {{"custno", host.custno}}).is_null());
    EXPECT_TRUE(rowWith(host.ok("fri_list", {{"nextact", ""}})["fri_list"], {{"custno", host.custno}}).is_null());

    Json town = guest.ok("fri_data", {{"fcustno", host.custno}});
    EXPECT_EQ(town["animal_list"].size(), 22);
    EXPECT_EQ(town["item_list"].size(), 3);

    const Json cage{{"town_idx", host.plotId("F0")}};
    guest.ok("send_heart", cage);
    // A cage holds one heart at a time, and only its owner may take it, so the guest's `get_heart`
    // fails as well.
    EXPECT_EQ(guest.send("send_heart", cage).code, "E7001");
    EXPECT_EQ(guest.send("get_heart", cage).code, "E7001");
    // A heart left with a real player is still there after a day.
    clock.advance(24h);
    EXPECT_EQ(host.plot("F0")["help"], guest.custno);
    EXPECT_EQ(host.ok("get_heart", cage)["heart"], 31);
    EXPECT_EQ(host.plot("F0")["help"], "0");

    const Json liked{{"like_custno", host.custno}};
    guest.ok("add_like", liked);
    // The repeated like does not count: the host goes from 3 to 4, and two removals lead back to
    // 3, not 2.
    guest.ok("add_like", liked);
    EXPECT_EQ(guest.info()["fav_list"][0]["likepoint"], 4);
    guest.ok("remove_like", liked);
    guest.ok("remove_like", liked);
    EXPECT_EQ(host.user("likepoint"), 3);
}

TEST_F(Social, NeighboursReturnEveryHeartAndLikeUpToTwentyNineFavourites)
{
    Phone a = newcomer("a");
    const auto firstCageOf = [&](const char* custno) {
        return rowWith(a.ok("fri_data", {{"fcustno", custno}})["town_list"], {{"town_type", "F0"}});
    };
    for (const char* neighbour : {"101", "130"})
        a.ok("send_heart", {{"town_idx", firstCageOf(neighbour)["idx"]}});
    EXPECT_EQ(firstCageOf("101")["help"], a.custno);
    // Both neighbours return the heart to the same cage. They wait in the order they were sent,
    // and collecting the first brings up the second.
    for (const char* neighbour : {"101", "130"}) {
        EXPECT_EQ(a.plot("F0")["help"], neighbour);
        a.ok("get_heart", {{"town_idx", a.plotId("F0")}});
    }
    EXPECT_EQ(a.plot("F0")["help"], "0");
    // Neighbours have nobody to collect for them, so their cage is free again within the hour.
    clock.advance(1h);
    EXPECT_EQ(firstCageOf("101")["help"], "0");

    // 101 to 129 are 29 favourites, the most allowed, so the thirtieth is refused.
    for (int custno = 101; custno <= 129; ++custno)
        a.ok("add_like", {{"like_custno", std::to_string(custno)}});
    EXPECT_EQ(a.send("add_like", {{"like_custno", "130"}}).code, "E7001");
    EXPECT_EQ(a.info()["fav_list"].size(), 29);
    Json ranking = a.ok("get_like", {{"like_type", 1}, {"my_point", 0}});
    EXPECT_EQ(ranking["total_rank"].size(), 30);
    // Each neighbour likes back, which gives 29 points although the request reported 0. Ranks
    // count from 1, hence the subtraction.
    EXPECT_EQ(ranking["total_rank"][ranking["my_rank"].get<int>() - 1]["likepoint"], 29);

    const std::string thumb = ranking["total_rank"][0]["user_thumb"];
    EXPECT_EQ(Bitmap::decode(service->picture("/fileupload" + thumb).body).value().width(), 60);
}

} // namespace
} // namespace mirrowen::test
