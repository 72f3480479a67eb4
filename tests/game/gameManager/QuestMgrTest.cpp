/*
 * Checks how quests measure progress, when they can be claimed, how progress strings are read and
 * written, and when a finished step is announced. Category 0 holds the eleven town quests and
 * category 1 the collection quests, one for each of the forty animal kinds. Progress comes from
 * the login strings, one character per quest, while the measured values are taken from the
 * managers filled by the same login or set right after it.
 */
#include "game/gameManager/QuestMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/ModelFixture.h"

namespace mirrowen::test {
namespace {

class QuestMgrTest : public ModelFixture {
protected:
    QuestMgr& quests = QuestMgr::getInstance();
};

TEST_F(QuestMgrTest, MeasuresEachTownQuestFromTheModel)
{
    // Plot numbers start at 1 and the vector at 0.
    const auto build = [&](int tidx, const char* area, int lv) {
        account.town[tidx - 1].area = area;
        account.town[tidx - 1].lv = lv;
    };
    build(5, "", 3);
    build(7, "H", 5);
    build(8, "L", 1);
    build(9, "W", 2);
    // Its level 9 appears in no expected count.
    build(24, "S", 9); // not open yet
    account.animals = {{.idx = 7, .code = "ACH01"}};
    account.items = {{.idx = 20, .itemcode = 1}, {.idx = 21, .itemcode = 1}, {.idx = 22, .itemcode = 1}};
    // One character only: quest 0 stands at step 3, whose goal is 8, and the missing ones start at
    // 0.
    account.quests.qd_n = "3";
    loginAtTownLevel(15);
    AnimalMgr::getInstance().setCollectData({{"ACH01", 31}});
    BoardMgr::getInstance().initMyTotalPoint({{ContestType::Slam, 4}, {ContestType::Run, 5}});

    // Each text is the measured value over the goal. Reaching the goal is enough, as 5/5 shows.
    const std::pair<const char*, bool> expected[]{{"15/8", true}, {"5/2", true},   {"1/2", false}, {"2/2", true},
                                                  {"0/2", false}, {"4/10", false}, {"1/4", false}, {"3/3", true},
                                                  {"4/5", false}, {"5/5", true},   {"3/2", true}};
    for (int type = 0; type < 11; ++type) {
        EXPECT_EQ(quests.getClearStat(0, type), expected[type].first) << type;
        EXPECT_EQ(quests.chkQuestClear(0, type), expected[type].second) << type;
    }
    EXPECT_EQ(quests.getQuestData(0, 0)->questName(), "Town expansion Lv. 4");
    EXPECT_EQ(quests.getQuestData(0, 0)->questDesc(), "Raise the town level to 8");
}

TEST_F(QuestMgrTest, AFinishedQuestIsNeverClaimable)
{
    // In the town string c means 12, the length of that ladder, so nothing is left to claim even
    // at level 30. The name stays at the last step.
    account.quests = {.qd_n = "c", .qd_c = "70000000000000007"};
    loginAtTownLevel(30);
    EXPECT_FALSE(quests.getQuestClearFlag());
    EXPECT_EQ(quests.getQuestData(0, 0)->questName(), "Town expansion Lv. 12");
    EXPECT_EQ(quests.getClearStat(0, 0), "");

    // Level 70 is the seventh tier. The cat's ladder ends there, while ASH01 has an eighth step
    // that needs level 71.
    AnimalMgr::getInstance().setCollectData({{"ACH01", 70}, {"ASH01", 70}});
    EXPECT_FALSE(quests.getColQuestClearFlag());
    EXPECT_EQ(quests.getQuestData(1, 16)->questName(), "Cat Collecting Lv. 7");
    AnimalMgr::getInstance().setCollectData({{"ASH01", 71}});
    EXPECT_TRUE(quests.chkQuestClear(1, 0));
    // A category, kind or quest number out of range counts as not cleared.
    EXPECT_FALSE(quests.chkQuestClear(2, 0) || quests.chkQuestClear(1, 40) || quests.chkQuestClear(0, -1));
}

TEST_F(QuestMgrTest, ReadsAndWritesProgressStrings)
{
    account.quests = {.qd_n = "c0a?9c", .qd_c = "a29"};
    login();
    // The chosen quest goes up by one in the returned string only: the next call shows it at 0
    // again. An unreadable ? becomes 0 and the string is filled up to eleven.
    EXPECT_EQ(quests.getSaveStr(0, 1), "c1a09c00000");
    EXPECT_EQ(quests.getSaveStr(0, 4), "c0a0ac00000");
    // Collection steps are plain digits: the letter a reads as 0, and 9 is cut to 8.
    EXPECT_EQ(quests.getSaveStr(1, 39), "028" + std::string(36, '0') + "1");
}

TEST_F(QuestMgrTest, AnnouncesEachLevelOnceAlsoAcrossAReload)
{
    const Calls toast{"popup popup_reward_pop", "questMark"};
    loginAtTownLevel(5);
    quests.chkQuestPop(0, 0);
    EXPECT_EQ(takeCalls(), toast);

    // The record of what was announced has to survive both the reset and the new login.
    quests.init();
    login();
    quests.chkQuestPop(0, 0);
    EXPECT_EQ(takeCalls(), Calls{});
    quests.chkQuestPop(1, 0);
    EXPECT_EQ(takeCalls(), toast);

    // A new step of the same quest may be announced again.
    quests.getQuestData(0, 0)->setNowLv(1);
    quests.chkQuestPop(0, 0);
    EXPECT_EQ(takeCalls(), toast);
}

} // namespace
} // namespace mirrowen::test
