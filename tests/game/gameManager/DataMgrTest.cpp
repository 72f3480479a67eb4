/*
 * Checks how the player's state is taken over at login, kept in range, saved and passed on to the
 * town. The tests drive the DataMgr singleton directly or log in through the fixture, then compare
 * its getters, the screen calls that were noted and the userdata file. Noted calls pile up until
 * takeCalls empties them, so an expectation on them covers what happened since the previous look.
 */
#include "game/gameManager/DataMgr.h"

#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ModelFixture.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"

namespace mirrowen::test {
namespace {

class DataMgrTest : public ModelFixture {
protected:
    static constexpr auto kContinue = "continue_user_db_gameinfo";

    DataMgr& player = DataMgr::getInstance();
    SaveMgr& saves = SaveMgr::getInstance();
};

TEST_F(DataMgrTest, TakesGoldFromTheFileUnlessTheAccountIsContinued)
{
    // With the plain flag an existing file outranks the 7000 of the user info and upgold goes on
    // top: 1200 and 5 give 1205. With kContinue the 7000 wins even over a file holding 100. The
    // file stays absent only in the first row, where there is no file, no upgold and no continued
    // account.
    const struct {
        const char* flag;
        std::optional<std::int64_t> fileBefore;
        std::int64_t upgold;
        std::int64_t gold;
        std::optional<std::int64_t> fileAfter;
    } cases[]{
        {"gameinfo", {}, 0, 7000, {}},     {"gameinfo", {}, 500, 7500, 7500}, {"gameinfo", 1200, 0, 1200, 1200},
        {"gameinfo", 1200, 5, 1205, 1205}, {kContinue, 100, 0, 7000, 7000},   {kContinue, {}, 5, 7005, 7005},
    };
    for (const auto& test : cases) {
        fake.storage.files.clear();
        // 42 plays the gold left in memory. No row expects it, so setUserInfo has to replace it.
        player.setUserGold(test.fileBefore.value_or(42));
        if (test.fileBefore)
            saves.saveUserdataLocal();
        player.setUserInfo(test.flag, {.user_gold = 7000, .upgold = test.upgold});

        EXPECT_EQ(player.userGold(), test.gold);
        const auto file = saves.loadUserdataLocal();
        EXPECT_EQ(file ? std::optional(file->gold) : std::nullopt, test.fileAfter);
    }
}

TEST_F(DataMgrTest, AnotherAccountInheritsNoMills)
{
    // A continued login leaves a userdata file behind, which the unchecked dereferences below
    // need.
    account.flag = kContinue;
    account.user.user_gold = 1000;
    login();
    ASSERT_TRUE(FeedMgr::getInstance().makeFeed(0));
    saves.resetAllLocal();
    saves.resetCustnoLocal();

    login();
    EXPECT_EQ(saves.loadUserdataLocal()->feedObj->mi, "5700,0") << "the same account keeps its own";

    account.custno = "2002";
    login();
    EXPECT_EQ(saves.loadUserdataLocal()->feedObj, (FeedSave{"0,0", "0,0", "0,0", "0,0"}));
}

TEST_F(DataMgrTest, BoundsWhatHasBounds)
{
    player.setUserInfo("gameinfo", {.heart = 120, .town_exp = 9999999, .animal_slot_lv = 99, .item_slot_lv = 2});
    // A loaded heart count may exceed 99; the limit applies when setHeart is called.
    EXPECT_EQ(player.heart(), 120);
    EXPECT_EQ(std::pair(player.townExp(), player.townLv()), std::pair(std::int64_t{3458850}, 30));
    EXPECT_EQ(std::pair(player.getMaxAnimalSlotCnt(), player.getMaxItemSlotCnt()), std::pair(150, 25));

    player.setHeart(120);
    EXPECT_EQ(player.heart(), 99);
    // 99 - 104 would be -5, so the count stops at 0.
    player.incHeart(-104);
    EXPECT_EQ(player.heart(), 0);

    // 10 town experience is already level 2, and that overrides tutoYN.
    player.setUserInfo("gameinfo", {.town_exp = 10, .tutoYN = true});
    EXPECT_FALSE(player.tutoFlag);
    player.setUserInfo("gameinfo", {.tutoYN = true});
    EXPECT_TRUE(player.tutoFlag);
}

TEST_F(DataMgrTest, RefreshesAndSavesOnlyWhenAsked)
{
    player.incUserGold(5);
    player.incUserRuby(5);
    player.incUserFeed(5);
    EXPECT_EQ(takeCalls(), Calls{"counter 0"});
    EXPECT_FALSE(hasFile("userdata"));

    player.incUserRuby(1, true);
    player.incUserGold(1, true, true);
    player.updateTopInter();
    EXPECT_EQ(takeCalls(), (Calls{"counter 2", "counter 1", "counter -1"}));
    // 6 is 5 + 1: the save also picks up the gold that was added earlier without one.
    EXPECT_EQ(saves.loadUserdataLocal()->gold, 6);
}

TEST_F(DataMgrTest, ARiseOpensPlotsOnceForTheFinalLevel)
{
    loginAtTownLevel(2);
    // 10 + 39 = 49 is the last point of level 2, so only the badge changes.
    player.incTownExp(39);
    EXPECT_EQ(takeCalls(), Calls{"townBadge"});

    player.incTownExp(101); // to level 4: a cage and a gold decoration
    EXPECT_EQ(takeCalls(), (Calls{"popup popup_townup", "townBadge"}));
    EXPECT_EQ(requestsSent("save_townlv"), 1);
    // Row 109 is cage F3 and 110 is decoration D0, whose va of 5 becomes the plusG below. Row 111
    // is cage F4, still closed.
    EXPECT_EQ((std::array{building(109).redrawn, building(110).redrawn, building(111).redrawn}), (std::array{1, 1, 0}));
    EXPECT_EQ(TownMgr::getInstance().plusG(), 5);
    EXPECT_TRUE(FreeMgr::getInstance().isRewardDeco(0));
    EXPECT_EQ(saves.loadDecodataLocal()->at(0), 0);

    // Away from the town screen F4 still opens, which makes five cages, F0 to F4, but its building
    // is not redrawn.
    setScreen("farm");
    player.incTownExp(200);
    EXPECT_EQ(TownMgr::getInstance().getFarmExData().size(), 5U);
    EXPECT_EQ(building(111).redrawn, 0);
}

TEST_F(DataMgrTest, LevelTwentyRaisesTheRubyDecoration)
{
    loginAtTownLevel(19);
    const auto ruby = TownMgr::getInstance().getRubyDecoData();
    ASSERT_EQ(ruby->lv(), 1);
    player.incTownExp(120000);
    EXPECT_EQ(ruby->lv(), 2);
    EXPECT_EQ(building(113).redrawn, 1);
}

TEST_F(DataMgrTest, AWalkRunsDownByTheServerClock)
{
    EXPECT_EQ(player.chkParkTime(1), -1);
    player.startPark(1, "ACH01|11|3", 600);
    // Slot 3 is not accepted: it keeps reading as empty, with -1 and no data.
    player.startPark(3, "ACH01|11|3", 600);
    fake.skip(100);
    EXPECT_EQ(player.chkParkTime(1), 500);
    EXPECT_EQ(player.chkParkTime(3), -1);
    EXPECT_EQ(player.getParkData(3), "");
    // 1000 of 600 seconds have passed. The rest stops at 0, and the data stays until resetPark, so
    // a finished walk differs from none.
    fake.skip(900);
    EXPECT_EQ(player.chkParkTime(1), 0);
    EXPECT_EQ(player.getParkData(1), "ACH01|11|3");
    player.resetPark(1);
    EXPECT_EQ(player.chkParkTime(1), -1);
}

} // namespace
} // namespace mirrowen::test
