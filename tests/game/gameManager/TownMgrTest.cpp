// The town's plots, and the timers of its decorations and free draws.
#include "game/gameManager/TownMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/ModelFixture.h"

namespace mirrowen::test {
namespace {

class TownMgrTest : public ModelFixture {
protected:
    TownMgr& town = TownMgr::getInstance();
    FreeMgr& timers = FreeMgr::getInstance();
};

TEST_F(TownMgrTest, OpensPlotsAndSumsBonusesByLevel)
{
    // A ruby level of 0 stands for no such decoration, as the check below turns null into 0.
    // Levels 23 and 30 open the same plots but differ in bonuses, 22 and 21 against 25 and 25, so
    // gold and feed must be summed apart.
    const int cases[][6]{
        // level, cages, decorations, gold bonus, feed bonus, ruby decoration's level
        {30, 10, 9, 25, 25, 2}, {23, 10, 9, 22, 21, 2}, {19, 10, 9, 20, 20, 1}, {6, 5, 2, 5, 5, 0}, {1, 3, 0, 0, 0, 0},
    };
    for (const auto& [lv, cages, decos, gold, feed, rubyLv] : cases) {
        SCOPED_TRACE(lv);
        loginAtTownLevel(lv);
        EXPECT_EQ(std::ssize(town.getFarmExData()), cages);
        EXPECT_EQ(std::ssize(town.getDecoExData()), decos);
        EXPECT_EQ(std::pair(town.plusG(), town.plusF()), std::pair(gold, feed));
        EXPECT_EQ(town.getRubyDecoData() ? town.getRubyDecoData()->lv() : 0, rubyLv);
        EXPECT_EQ(town.nowFarm->idx, 106);
    }
}

TEST_F(TownMgrTest, NamesWhatALevelBrings)
{
    loginAtTownLevel(7);
    for (const auto& [lv, idx] : {std::pair{2, 103}, {3, 109}, {8, 105}, {9, 114}, {20, 113}, {25, 124}})
        EXPECT_EQ(town.getLastUpTownData(lv)->idx, idx) << lv;

    // From level 7, 8850 leads past the plot named for level 8 to the one for level 9, and only
    // that one, 114, is returned. Each round logs in again because updateTownEx has moved the town
    // on.
    for (const auto& [exp, idx] : {std::pair{3850, 105}, {8850, 114}}) {
        loginAtTownLevel(7);
        DataMgr::getInstance().setTownExp(exp);
        EXPECT_EQ(town.updateTownEx(), TownList{town.getTownDataIdx(idx)});
    }
}

TEST_F(TownMgrTest, SwapsOnlyAWholePair)
{
    login();
    // The local pointer is kept because the swap clears the town's own.
    const auto shop = town.selectTown = town.getShopData();
    town.actChangeTown();
    EXPECT_EQ(shop->tx, 1);

    const auto cage = town.changeTown = town.getTownDataIdx(106);
    // With both ends set the places are exchanged: the shop goes from 1,-1 to 6,-6 and the cage
    // the other way.
    town.actChangeTown();
    EXPECT_EQ((std::array{shop->tx, shop->ty, cage->tx, cage->ty}), (std::array{6, -6, 1, -1}));
    EXPECT_EQ(takeCalls(), Calls{"swap 6"});
    EXPECT_FALSE(town.selectTown || town.changeTown);
}

TEST_F(TownMgrTest, RemovingACageSendsItsAnimalsToStorage)
{
    // Plots are numbered from 101, so index 6 is plot 107.
    account.town[6].lv = 7;
    account.town[6].area = "W";
    account.animals = {{.idx = 7, .code = "ACW01", .farm_idx = 107}, {.idx = 8, .code = "ACH01", .farm_idx = 106}};
    login();
    const auto cage = town.getTownDataIdx(107);
    EXPECT_EQ(cage->farmFrm(), 2);
    // No plot has this number, so the popup closes and nothing is sold. Two cages still stand,
    // which is why chkLastFarm is false until 107 goes.
    town.sellFarm(999);
    EXPECT_EQ(takeCalls(), Calls{"hideBuildingPopup"});
    EXPECT_FALSE(town.chkLastFarm());

    town.sellFarm(107);
    EXPECT_EQ(std::tuple(cage->lv(), cage->area(), cage->farmFrm()), std::tuple(0, "", 0));
    EXPECT_EQ(AnimalMgr::getInstance().getAnimalDataForIdx(7)->farmIdx(), -1);
    EXPECT_EQ(AnimalMgr::getInstance().getFarmAnimalCnt(106), 1);
    EXPECT_EQ(building(107).brightened, 1);
    EXPECT_TRUE(town.chkLastFarm());
}

TEST_F(TownMgrTest, BringsBadRowsIntoRange)
{
    // Odd rows are corrected and not dropped, so all five remain. E1 at level 0 becomes mill 1 at
    // level 1, and Fx at level 99 with area ? becomes a cage of kind 0, level 20, area H.
    account.town = {{.idx = 1, .town_type = ""},
                    {.idx = 2, .town_type = "E7"},
                    {.idx = 3, .town_type = "D9", .area = "G", .va = 5},
                    {.idx = 4, .town_type = "E1", .lv = 0},
                    {.idx = 5, .town_type = "Fx", .lv = 99, .area = "?"}};
    login();
    EXPECT_EQ(town.getTownDataAll().size(), 5U);
    EXPECT_TRUE(town.getDecoExData().empty());
    EXPECT_EQ(town.getMill(0), nullptr);
    EXPECT_EQ(town.getFeedData(), TownList{town.getMill(1)});
    EXPECT_EQ(town.getMill(1)->lv(), 1);
    EXPECT_EQ(std::tuple(town.nowFarm->lv(), town.nowFarm->area(), town.nowFarm->type_idx), std::tuple(20, "H", 0));
    EXPECT_EQ(town.getLastUpTownData(2), nullptr);
    EXPECT_EQ(TownData({.town_type = "D4", .area = ""}).area(), "F");
}

TEST_F(TownMgrTest, ADecorationPaysAfterItsCoolDown)
{
    // The ruby decoration waits 43200 seconds, or 12 hours. This stamp leaves 11109 of them, 3 *
    // 3600 + 5 * 60 + 9, shown as 03:05:09.
    account.free.free_ruby_t = kStart - 43200 + 11109;
    login();
    EXPECT_EQ(timers.getDewardDecoStr(8), "<font color='#00CCFF'>12:00:00</font> ");
    MainConfig::LANG = Lang::Ko;
    EXPECT_EQ(timers.getDewardDecoStr(2), "<font color='#00CCFF'>03:05:09</font> 후 ");

    // Kind 0 waits 10800 seconds: 10799 is too early and the full count is enough. Five seconds
    // later the text stays at zero and does not go negative.
    fake.skip(10799);
    EXPECT_FALSE(timers.isRewardDeco(0));
    fake.skip(1);
    EXPECT_TRUE(timers.isRewardDeco(0));
    EXPECT_FALSE(timers.isRewardDeco(3) || timers.isRewardDeco(9));
    fake.skip(5);
    EXPECT_EQ(timers.getDewardDecoStr(0), "<font color='#00CCFF'>00:00:00</font> 후 ");

    // A kind missing from the file is ready, but the ruby time is always the server's.
    fake.storage.files["com.qor.mirwo.decodata"] = R"({"deco": {"d2": 0}})";
    login();
    EXPECT_TRUE(timers.isRewardDeco(8));
    // 10805 of the 11109 seconds have passed, so 304 remain, whatever the 0 in the file says.
    EXPECT_FALSE(timers.isRewardDeco(2));
}

TEST_F(TownMgrTest, AnEventNoticeShortensTheWaitForFreeDraws)
{
    // The animal draw has waited exactly its usual 10800 seconds. The item draw is one second
    // short of the 3600 that the notice will set.
    account.free = {.free_a_t = kStart - 10800, .free_i_t = kStart - 3599};
    login();
    auto& shop = ItemMgr::getInstance();
    shop.chkFreeDrawT();
    EXPECT_TRUE(timers.isAnmaiFreeDraw());

    BoardMgr::getInstance().setNoticeData({{.type = "free_t_evt", .data = "3600"}});
    // The notice takes effect only through this call. It puts 3600 in the price of row 0, which
    // holds the wait in seconds for the free draw, and leaves the price of row 1 alone.
    shop.chkFreeDrawT();
    EXPECT_EQ(shop.getShopData("shop_animal", 0)->price, 3600);
    EXPECT_EQ(shop.getShopData("shop_animal", 1)->price, 3000);
    EXPECT_FALSE(timers.isItemFreeDraw());
    fake.skip(1);
    EXPECT_TRUE(timers.isItemFreeDraw());
}

} // namespace
} // namespace mirrowen::test
