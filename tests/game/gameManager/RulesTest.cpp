// The tables and pure rules, which need no manager and no device.
#include "game/custom/InGameConst.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/ItemRules.h"
#include "game/gameManager/tables/QuestCatalogue.h"
#include "game/gameManager/tables/ShopCatalogue.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/util/EncDec.h"
#include "game/util/TextParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace mirrowen::test {
namespace {

// Grades are ordered numbers, so they can be compared and used in price formulas. No case here
// uses 4.
constexpr int kC = 0, kB = 1, kA = 2, kS = 3, kSSS = 5;

TEST(MainConfig, ReadsVersionsAndLocales)
{
    // Each part takes three decimal places, so 1.10.0 is 1010000 and ranks above 1.9. A missing or
    // unreadable part counts as 0, and a fourth part is ignored.
    const std::pair<const char*, int> versions[]{
        {"1.2.3", 1002003}, {"2.0", 2000000}, {"1.10.0", 1010000}, {"1.x.3.9", 1000003}, {"", 0}};
    for (const auto& [text, number] : versions)
        EXPECT_EQ(MainConfig::getVersionNum(text), number) << text;

    // Only the language before the separator matters, and both separators work. A language without
    // texts, or an empty name, falls back to English.
    const std::pair<const char*, const char*> locales[]{{"ko-KR", "ko"}, {"ja_JP", "ja"}, {"zh-CN", "en"}, {"", "en"}};
    for (const auto& [name, code] : locales)
        EXPECT_EQ(langCode(langForLocale(name)), code) << name;
}

TEST(TextParse, CutsFractionsAndReadsAnythingElseAsZero)
{
    // Spaces around a number are allowed and fractions are cut towards zero, so -7.9 becomes -7.
    // Trailing letters or a value beyond 64 bits make the whole text 0, not a partial or clamped
    // number.
    const std::pair<const char*, std::int64_t> cases[]{{"3600", 3600}, {" -7.9 ", -7}, {"5000000000", 5000000000},
                                                       {"12abc", 0},   {"", 0},        {"nan", 0},
                                                       {"1e300", 0},   {"1e999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseInt64(text), number) << text;
    // The narrower reader gives 0 as well, instead of wrapping round.
    EXPECT_EQ(parseInt("5000000000"), 0);
}

TEST(EncDec, ScramblesReversiblyWithARepeatingKey)
{
    // The two directions undo each other in either order, also on text that was never scrambled
    // and on characters of several bytes.
    for (const std::string text : {"", "1234567", "a-b c미로웬Z9😀x"}) {
        EXPECT_EQ(EncDec::decrypt0(EncDec::encrypt0(text)), text);
        EXPECT_EQ(EncDec::encrypt0(EncDec::decrypt0(text)), text);
    }
    // Equal input shows the key itself at work: the result differs between positions, yet the
    // second 27 characters repeat the first 27.
    const auto sevens = EncDec::encrypt0(std::string(54, '7'));
    EXPECT_NE(sevens, std::string(54, sevens[0]));
    EXPECT_EQ(sevens.substr(0, 27), sevens.substr(27));

    // A foreign character is copied and uses up one key position, however many bytes it has.
    EXPECT_EQ(EncDec::encrypt0("-7미7"), std::string("-") + sevens[1] + "미" + sevens[3]);
}

TEST(InGameConst, PricesRestsSlotsAndCoins)
{
    // The upper end of a band still belongs to it: 900 costs 2 and 901 costs 5.
    for (const auto& [left, rubies] : {std::pair{900, 2}, {901, 5}, {1800, 5}, {1801, 10}})
        EXPECT_EQ(InGameConst::removeLimitPrice(left), rubies) << left;
    // Capacity is 15 + 5 * level, so level 26 gives 145. It stops at 150 from level 27 on, and a
    // negative level counts as 0. INT_MAX checks that the level is limited before it is
    // multiplied.
    for (const auto& [lv, slots] : {std::pair{0, 15}, {26, 145}, {27, 150}, {INT_MAX, 150}, {-1, 15}})
        EXPECT_EQ(InGameConst::slotCapacity(lv), slots) << lv;
    EXPECT_EQ(InGameConst::UPGRADE_SLOT_PRICE[26], 200);

    using Coins = std::vector<std::int64_t>;
    // A small amount stays one coin. What does not divide evenly goes into the last coin, as 62
    // becomes 20, 20 and 22, so the coins still add up to the amount.
    EXPECT_EQ(InGameConst::splitIntoCoins(19), Coins{19});
    EXPECT_EQ(InGameConst::splitIntoCoins(20), (Coins{10, 10}));
    EXPECT_EQ(InGameConst::splitIntoCoins(62), (Coins{20, 20, 22}));
    EXPECT_EQ(InGameConst::splitIntoCoins(5000), Coins(8, 625));
    EXPECT_EQ(InGameConst::splitIntoCoins(99999999), Coins{99999999}); // beyond the last step
}

TEST(AnimalKinds, AreFortyWithTheirGradesNamesAndOffsets)
{
    // 8 + 10 + 11 + 11 makes the forty kinds.
    for (const auto& [grade, count] : {std::pair{kS, 8}, {kA, 10}, {kB, 11}, {kC, 11}})
        EXPECT_EQ(std::ranges::count(animalKinds(), grade, &AnimalKind::gradeNum), count);

    // Index 39 is the last kind.
    const auto& monkey = animalKinds()[39];
    EXPECT_EQ(monkey.code, "ABW04");
    EXPECT_EQ(std::tuple(monkey.area, monkey.order), std::tuple("W", 4));
    EXPECT_EQ(std::tuple(monkey.thumeqp_pos_x, monkey.thumeqp_pos_y, monkey.eqp_pos_y), std::tuple(-16, -76, -65));
    for (const auto& [lang, name] : {std::pair{Lang::Ko, "원숭이"}, {Lang::En, "Monkey"}, {Lang::Ja, "モンキー"}}) {
        // str() follows the global language at the time of the call, so it is set before each
        // comparison.
        MainConfig::LANG = lang;
        EXPECT_EQ(monkey.names.str(), name);
    }

    // A known code stands for itself. An unknown one is replaced by a kind that shares its first
    // two letters, as ACX99 becomes ACH02, and an empty code gives ASL01.
    const std::pair<const char*, const char*> standIns[]{
        {"ASS02", "ASS02"}, {"ACX99", "ACH02"}, {"ABH77", "ABH03"}, {"AAL09", "AAW01"}, {"", "ASL01"}};
    for (const auto& [code, standIn] : standIns)
        EXPECT_EQ(AnimalRules::chkEnableAnimal(code), standIn);
}

TEST(AnimalRules, SumsStatsLevelByLevelInDoubles)
{
    // The growth is added up in doubles, one level after the other, and the rounding on the way is
    // part of the result. A closed formula or whole-number arithmetic would shift values such as
    // level 23 of ASH01. An unknown code gives zeros.
    const std::tuple<const char*, int, Stats> cases[]{
        {"ACH01", 1, {60, 60, 80}},     {"ACH01", 10, {64, 64, 87}},    {"ACH01", 11, {65, 65, 88}},
        {"ACH01", 70, {151, 151, 213}}, {"ASH01", 22, {157, 219, 157}}, {"RUBY", 5, {}},
        {"ASH01", 23, {162, 225, 162}}, // exact arithmetic gives one less of each
    };
    for (const auto& [code, lv, stats] : cases)
        EXPECT_EQ(AnimalRules::getAnimalStatForLv(code, lv), stats) << code << ' ' << lv;

    // The gain is the difference between two neighbouring levels: 162 - 157, 225 - 219 and 162 -
    // 157 give 5, 6 and 5.
    EXPECT_EQ(AnimalRules::getAnimalLvupStatus("ASH01", 22, kS), (Stats{5, 6, 5}));
    EXPECT_EQ(AnimalRules::getAnimalLvupStatus("ASH01", 23, kS), (Stats{4, 5, 4}));
    // Level 70 is the cap of this grade, so nothing more is gained.
    EXPECT_EQ(AnimalRules::getAnimalLvupStatus("ACH01", 70, kC), Stats{});
}

TEST(AnimalRules, PricesBitesAndEvolutionsByTier)
{
    // A tier covers ten levels and ends on the round one: 10 is still tier 0 and 11 is tier 1.
    // Tier 7 is the last, however high the level.
    for (const auto& [lv, tier] : {std::pair{0, 0}, {10, 0}, {11, 1}, {70, 6}, {71, 7}, {80, 7}, {INT_MAX, 7}})
        EXPECT_EQ(AnimalRules::getStarFrame(lv), tier) << lv;

    // The columns are grade, level and feed for one bite.
    const int bites[][3]{{kC, 1, 15},   {kC, 9, 111},    {kC, 11, 152},  {kC, 19, 408},
                         {kS, 12, 345}, {kA, 69, 12960}, {kS, 79, 27750}};
    for (const auto& [grade, lv, feed] : bites)
        EXPECT_EQ(AnimalRules::getLvFeedNum(grade, lv), feed) << grade << ' ' << lv;

    for (int grade = kC; grade <= kS; ++grade) {
        for (int lv = 0; lv <= 80; ++lv) {
            // Gates are the round levels below the cap: up to 70 for grade S and 60 for the
            // others, because the cap itself leads nowhere.
            const bool gate = lv % 10 == 0 && lv >= 10 && lv <= (grade == kS ? 70 : 60);
            EXPECT_EQ(AnimalRules::isEvolLevel(grade, lv), gate);
            if (gate) {
                // The price doubles with each grade and each tier: grade C pays 600 at level 10,
                // and grade S pays 600 << 9 = 307200 at level 70.
                EXPECT_EQ(AnimalRules::getLvEvolPrice(grade, lv), 600 << (grade + lv / 10 - 1));
            }
        }
    }
    EXPECT_EQ(AnimalRules::getLvEvolRubyPrice(kB, 30), 70);
    EXPECT_EQ(AnimalRules::getLvEvolRubyPrice(kS, 70), 16000);
    EXPECT_EQ(AnimalRules::getSellAnimalPrice(7), 700);
}

TEST(AnimalRules, PlansFeedingUpToAGateTheCapOrTheLastAffordableBite)
{
    // The columns are level, bites already eaten and feed at hand; a plan holds the level reached,
    // the feed spent and the bites left over. Five bites make a level. From level 1, five at 15
    // and two at 27 cost 129, while 128 pays for one bite less and spends 102. At a gate or at the
    // cap nothing is spent.
    const std::tuple<int, int, std::int64_t, FeedPlan> cases[]{
        {10, 0, 99999, {10, 0, 0}},    {9, 3, 99999, {10, 222, 0}}, {1, 0, 99999, {10, 2835, 0}},
        {1, 0, 129, {2, 129, 2}},      {1, 0, 128, {2, 102, 1}},    {1, 2, 14, {1, 0, 2}},
        {69, 4, 99999, {70, 8640, 0}}, {70, 0, 99999, {70, 0, 0}},
    };
    for (const auto& [lv, exp, feed, plan] : cases)
        EXPECT_EQ(AnimalRules::planFeeding(kC, lv, exp, feed), plan) << lv << ' ' << feed;
}

TEST(AnimalRules, MakesGoldEvenlyUpToTheCap)
{
    // Level 1 makes 120 in 300 seconds, so 299 seconds give 119.6, cut to 119, and a bonus of 10
    // percent gives 132. For level 80 the very long time yields just twice the gold of 21600
    // seconds, so making stops after 43200. Level 0 and negative time give nothing.
    const std::int64_t cases[][4]{
        // level, bonus, seconds, gold
        {10, 0, 300, 192}, {11, 0, 300, 130},    {1, 10, 300, 132},          {11, 10, 900, 431}, {1, 0, 299, 119},
        {0, 0, 300, 0},    {80, 0, 21600, 9288}, {80, 0, 1800000000, 18576}, {5, 0, -60, 0},
    };
    for (const auto& [lv, bonus, seconds, gold] : cases)
        EXPECT_EQ(AnimalRules::goldMade(lv, bonus, seconds), gold) << lv << ' ' << seconds;
}

TEST(ItemRules, RaisesALevelOnlyWhenItsNeedIsPassed)
{
    // Progress is a level and its points. Level 1 needs 200 here: exactly 200 stays at level 1,
    // and one more point gives level 2 with 1 left. A large gift climbs several levels at once. At
    // level 20 the points are dropped, as 8100 + 200 ends at 0.
    const std::tuple<int, ItemProgress, int, ItemProgress> cases[]{
        {kC, {1, 0}, 200, {1, 200}},      {kC, {1, 0}, 400, {2, 200}},    {kC, {1, 200}, 1, {2, 1}},
        {kC, {3, 17}, 0, {3, 17}},        {kC, {1, 0}, 1600, {6, 100}},   {kSSS, {19, 0}, 8100, {19, 8100}},
        {kSSS, {19, 8100}, 200, {20, 0}}, {kSSS, {20, 0}, 7200, {20, 0}},
    };
    for (const auto& [grade, from, added, to] : cases)
        EXPECT_EQ(ItemRules::addItemExp(grade, from, added), to) << from.lv << " + " << added;
}

TEST(TownRules, TurnsExperienceIntoLevelsAndBonuses)
{
    // A level begins exactly at its threshold: 49 is level 2 and 50 is level 3. Negative
    // experience counts as level 1, and level 30 has no successor.
    const int levels[][2]{{-5, 1}, {9, 1}, {10, 2}, {49, 2}, {50, 3}, {3058849, 29}, {3058850, 30}, {3458850, 30}};
    for (const auto& [exp, lv] : levels)
        EXPECT_EQ(TownRules::getTownLvForExp(exp), lv) << exp;

    // From level 21 on, the gold and feed bonuses grow in turn, gold first, until both reach 5 at
    // level 30.
    const int bonuses[][3]{{1, 0, 0}, {20, 0, 0}, {21, 1, 0}, {22, 1, 1}, {29, 5, 4}, {30, 5, 5}};
    for (const auto& [lv, gold, feed] : bonuses)
        EXPECT_EQ(std::pair(TownRules::levelGoldBonus(lv), TownRules::levelFeedBonus(lv)), std::pair(gold, feed)) << lv;
    // 13 percent on 5700 would be exactly 6441. The expected value is 6440, so a change to
    // whole-number arithmetic would alter the amounts.
    EXPECT_EQ(TownRules::withBonus(5700, 13), 6440);
}

TEST(TownRules, PricesAndPaysDecorations)
{
    // The ruby decoration, kind 2, has just two rewarded levels and no price, as it rises with the
    // town. A price of 0 also marks the last level of the others. Level 0, a level past the end
    // and an unknown kind pay nothing.
    const int cases[][4]{
        // kind, level, reward, price of the next level
        {0, 1, 1000, 10000}, {7, 9, 7200, 6000000}, {6, 7, 5400, 1060000}, {8, 10, 8400, 0}, {2, 1, 10, 0},
        {2, 2, 20, 0},       {2, 3, 0, 0},          {4, 0, 0, 0},          {9, 1, 0, 0},     {-1, 1, 0, 0},
    };
    for (const auto& [kind, lv, reward, price] : cases) {
        EXPECT_EQ(DecoRules::getReward(kind, lv), reward) << kind << ' ' << lv;
        EXPECT_EQ(TownRules::getDecoUpgPrice(kind, lv), price) << kind << ' ' << lv;
    }
}

TEST(CageLevels, EachBringsOneThingAndOpensItsPlaces)
{
    // Adds up everything a cage has gained, so that one step in the sum means one new thing.
    const auto sum = [](const FarmUpgData& row) {
        return row.animalCnt + row.towelLv + row.drugLv + row.goldToyLv + row.feedToyLv;
    };
    for (int lv = 1; lv <= 20; ++lv) {
        const auto& row = farmLevels()[lv];
        // The places for animals have to agree with the separate list of levels that open a slot.
        EXPECT_EQ(row.animalCnt,
                  std::ranges::count_if(ResourceMgr::FARM_SLOTUP_LV, [&](int from) { return from <= lv; }));
        EXPECT_EQ(row.towelValue + row.drugValue, 100 * (row.towelLv + row.drugLv));
        // The first toy level would come out as 0, so a floor applies: 500 up to level 1, then
        // 1000, 2000 and so on.
        EXPECT_EQ(row.goldToyValue, std::max(500, 1000 * (row.goldToyLv - 1)));
        EXPECT_EQ(row.feedToyValue, std::max(600, 1200 * (row.feedToyLv - 1)));
        // Level 1 is not compared with the row before it.
        EXPECT_TRUE(lv == 1 || sum(row) == sum(farmLevels()[lv - 1]) + 1) << lv;
    }
    // A row carries the price and text of the step to the next level, so row 0 holds the first
    // price and row 20 has no text left.
    EXPECT_EQ(farmLevels()[0].upgPrice, 1000);
    EXPECT_EQ(farmLevels()[19].upgDesc.str(), "Acquired Feed Toy Lv.5");
    EXPECT_EQ(farmLevels()[20].upgDesc.str(), "");
}

TEST(BuildingTexts, FollowKindHabitatAndLanguage)
{
    // The columns are kind, index, habitat, title and picture frame. A cage with index 0 and no
    // habitat is a vacant lot. A kind, index or habitat that is not known gives an empty title and
    // no frame at all, which differs from the valid frame 0.
    const std::tuple<const char*, int, const char*, const char*, std::optional<int>> cases[]{
        {"E", 1, "", "Feed mills", 0},
        {"F", 0, "", "A vacant lot", 1},
        {"F", 3, "L", "Earth cage", 3},
        {"F", 3, "S", "Sea cage", 5},
        {"D", 5, "G", "Gold ornament", 6},
        {"D", 4, "F", "Feed ornament", 7},
        {"D", 2, "R", "Ruby ornament", 8},
        {"D", 9, "G", "", {}},
        {"S", 0, "", "", {}},
        {"F", 0, "X", "", {}},
    };
    for (const auto& [type, index, area, title, frame] : cases) {
        const auto info = ResourceMgr::getTownInfo(type, index, area);
        EXPECT_EQ(info.title, title);
        EXPECT_EQ(info.frame, frame) << title;
    }
    // The waiting time in the text depends on the decoration: 12 hours for index 8 and 3 hours for
    // index 1.
    EXPECT_TRUE(ResourceMgr::getTownInfo("D", 8, "F").desc.ends_with("Feed available every 12 hours</font>"));
    MainConfig::LANG = Lang::Ko;
    EXPECT_TRUE(ResourceMgr::getTownInfo("D", 1, "F")
                    .desc.ends_with("\n<font color='#FFE20E'>3시간마다 사료</font>를 획득 가능"));
}

TEST(ShopCatalogue, TitlesAndDescribesItsRows)
{
    // A title shows the full amount and the description splits it: 165,000 is 150,000 plus a bonus
    // of 15,000. Without a bonus that part is left out. An unknown tab or an index past the end
    // gives empty texts.
    const std::tuple<Lang, const char*, int, const char*, const char*> cases[]{
        {Lang::En, "shop_feed", 0, "4,000 FEED", "Buy the 4,000 feeds"},
        {Lang::En, "shop_gold", 2, "165,000 GOLD", "Buy the 150,000 golds\n+15,000 Bonus"},
        {Lang::Ko, "shop_gold", 5, "2,100,000 골드", "1,500,000 골드와\n보너스600,000 골드를\n구입합니다."},
        {Lang::Ja, "shop_gold", 2, "165,000ゴールド", "150,000 ゴールドとボーナス15,000 ゴールドを購入します。"},
        {Lang::Ja, "shop_feed", 2, "220,000飼料", "200,000 飼料とボーナス\n20,000 飼料を購入します。"},
        {Lang::En, "shop_animal", 3, "Premium Draw 5", "You can get 5 animals of C~A class."},
        {Lang::En, "shop_heart", 5, "Platinum Draw", "You can get a item of A~SSS class."},
        {Lang::Ko, "shop_heart", 2, "고급 동물 뽑기", "C~A 등급 동물중 1마리를 획득합니다."},
        {Lang::En, "shop_other", 0, "", ""},
        {Lang::En, "shop_item", 6, "", ""},
    };
    for (const auto& [lang, tab, index, title, description] : cases) {
        MainConfig::LANG = lang;
        EXPECT_EQ(ShopCatalogue::getShopDataName(tab, index), title);
        EXPECT_EQ(ShopCatalogue::getShopDataDesc(tab, index), description);
    }
    // An offer can be found by its code or by tab and index, and both ways lead to the same entry,
    // not a copy.
    EXPECT_EQ(ShopCatalogue::findOffer("item_r1_5"), ShopCatalogue::findOffer("shop_item", 5));
    EXPECT_EQ(ShopCatalogue::findOffer("item_r1_5")->price, 400);
    // A code that does not exist gives null.
    EXPECT_EQ(ShopCatalogue::findOffer("item_r1_6"), nullptr);
}

TEST(QuestCatalogue, HasItsLadders)
{
    // A finished quest stores its ladder's length as its progress, so these lengths also bound the
    // values in saved strings.
    const std::size_t lengths[]{12, 10, 10, 10, 10, 12, 12, 12, 10, 10, 9};
    for (int type = 0; type < 11; ++type)
        EXPECT_EQ(QuestCatalogue::questLadder(0, type).size(), lengths[type]) << type;

    // Levels count from 0, so level 11 is the last of twelve steps in the first ladder.
    const int steps[][6]{
        // category, quest, level, goal, reward kind, reward
        {0, 0, 11, 30, 1, 600}, {0, 3, 7, 16, 6, 5200}, {0, 6, 4, 30, 7, 80000}, {0, 6, 5, 40, 1, 200},
        {0, 7, 0, 3, 0, 2300},  {1, 0, 7, 8, 1, 600},   {1, 16, 5, 6, 0, 5000},  {1, 16, 6, 7, 1, 50},
    };
    for (const auto& [cate, type, lv, goal, kind, reward] : steps) {
        const auto& step = QuestCatalogue::questLadder(cate, type)[lv];
        EXPECT_EQ(std::tuple(step.goal, step.rewardKind, step.reward), std::tuple(goal, kind, reward)) << type;
    }
    // A quest or category that does not exist gives an empty ladder, so callers have to check
    // before taking a step from it.
    EXPECT_TRUE(QuestCatalogue::questLadder(0, 11).empty());
    EXPECT_TRUE(QuestCatalogue::questLadder(2, 0).empty());
}

} // namespace
} // namespace mirrowen::test
