// The building popup: cages, empty plots, feed mills and decorations.
#include "engine/skeleton/Armature.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/manager/SoundNames.h"
#include "game/objects/ItemBoxS.h"
#include "support/TownPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

std::string_view pose(const Driver& game)
{
    return dynamic_cast<Armature&>(*game.find("building")).animation();
}

// Plots count from zero while the popup numbers cages from one, so `cage(6)` is shown as 7. The
// lookup is made anew on every call, so it also works after logging in again.
const TownData& cage(int number)
{
    return *TownMgr::getInstance().getFarmDataAll().at(number);
}

void confirm(Driver& game, std::string_view message)
{
    // A failed assertion leaves just this helper, so the click is skipped but the calling test
    // goes on.
    ASSERT_EQ(game.state().message, message);
    game.click("messageOk");
}

void upgrade(Driver& game)
{
    game.click("upgradeButton");
    confirm(game, "upg_townobj");
}

TEST(BuildingPopup, ACageIsBoughtUpgradedAndRemoved)
{
    Driver game({.start = Start::Developed});
    tapPlot(game, "F4");
    // The plot opens on H1, so the left arrow gives S1 and two steps right give H1 and L1.
    for (const auto& [arrow, shown] : {std::pair{"leftArrow", "S1"}, {"rightArrow", "H1"}, {"rightArrow", "L1"}}) {
        game.tap(arrow);
        EXPECT_EQ(pose(game), shown);
    }
    game.back();
    tapPlot(game, "F4");
    EXPECT_EQ(pose(game), "H1") << "a preview is forgotten";
    // From H1 two steps right pass L1 and reach the W cage, which is the one bought.
    game.tap("rightArrow");
    game.tap("rightArrow");

    const auto levels = TownMgr::getFarmUpgData();
    const auto gold = game.state().gold;
    game.click("buyButton");
    EXPECT_TRUE(game.findByText("Forest cage"));
    confirm(game, "buy_townobj");
    EXPECT_TRUE(game.heard(Sounds::SOUND_A_LEVELUP));
    upgrade(game);
    upgrade(game);
    // Buying costs the first entry and the two upgrades the next two, as the cage goes from level
    // 0 to 3.
    EXPECT_EQ(game.state().gold, gold - levels[0].upgPrice - levels[1].upgPrice - levels[2].upgPrice);
    EXPECT_EQ(pose(game), "W2");
    EXPECT_FALSE(dynamic_cast<ItemBoxS&>(*game.find("cageSlot3")).getLock());
    game.click("cageSlot4");
    ASSERT_TRUE(game.isOpen("PopTownInfo")) << "a locked slot does nothing";

    // Reads the cage back after a new login, so the level and the area must have been stored and
    // not just shown.
    logInAgain(game);
    EXPECT_EQ(cage(4).lv(), 3);
    EXPECT_EQ(cage(4).area(), "W");

    tapPlot(game, "F4");
    game.click("removeButton");
    for (const auto* question : {"sell_farm", "sell_farm1_1", "sell_farm2"})
        confirm(game, question);
    EXPECT_THAT(game.requestFlags(), Contains("sell_farm"));
    EXPECT_FALSE(game.isOpen("PopTownInfo"));
    EXPECT_EQ(cage(4).lv(), 0);
}

TEST(BuildingPopup, TheArrowsPassOverEmptyPlotsAndACageLeadsToItsAnimals)
{
    Driver game({.start = Start::Developed});
    tapPlot(game, "F3");
    game.click("carePanelTab");
    EXPECT_EQ(game.find("carePanel")->x(), 110);
    // F3 is cage 4. Cage 5 is an empty plot, so the arrow goes on to 6, and the panel that stood
    // open at x = 110 is back at 442.
    game.tap("rightArrow");
    EXPECT_EQ(game.find("cageNumber")->shownText(), "6");
    EXPECT_EQ(game.find("carePanel")->x(), 442);

    game.requests();
    game.click("upgradeButton");
    confirm(game, "item_max_level");
    game.click("removeButton");
    confirm(game, "sell_animal_farm");
    EXPECT_THAT(game.requests(), IsEmpty());

    // From cage 6 the five steps lead to 4, 3, 2, 1 and round to 10.
    for (int steps = 0; steps < 5; ++steps)
        game.tap("leftArrow");
    EXPECT_EQ(game.find("cageNumber")->shownText(), "10");
    game.click("cageSlot1");
    EXPECT_TRUE(game.isOpen("PopAnimalInfo"));
    EXPECT_FALSE(game.isOpen("PopTownInfo"));
    EXPECT_EQ(TownMgr::getInstance().nowFarm.get(), &cage(9));
    game.click("closeButton");

    tapPlot(game, "F1");
    game.tap("careButton");
    game.awaitScreen("farm");
    EXPECT_EQ(TownMgr::getInstance().nowFarm.get(), &cage(1));
}

TEST(BuildingPopup, AMillTakesOrdersUntilItIsFullAndIsUpgraded)
{
    Driver game({.start = Start::Developed});
    tapPlot(game, "E0");
    const auto mill = TownMgr::getInstance().getMill(0);
    const int lv = mill->lv();
    // The upgrade is priced by the level before it, and its cost is taken off here ahead of the
    // click.
    auto gold = game.state().gold - TownMgr::FEED_UPG_PRICE[lv];
    game.click("upgradeButton");
    EXPECT_TRUE(game.findByText(FeedMgr::getFeedPerMin(lv + 1)));
    confirm(game, "upg_townobj");
    EXPECT_EQ(game.find("buildingLevel")->shownText(), std::to_string(lv + 1));

    EXPECT_TRUE(game.findByText("00:00:00"));
    EXPECT_EQ(game.find("feedBar0000")->clipRect()->width, 0);
    // Fills the mill to its limit at the same price per batch, so that one more click must leave
    // the gold alone.
    for (int batch = 0; batch < FeedMgr::FEED_CHARGE_MAX_GRADE; ++batch) {
        gold -= FeedMgr::getInstance().getFeedMakePrice(0);
        game.tap("makeFeedButton");
    }
    game.click("makeFeedButton");
    EXPECT_EQ(game.state().gold, gold) << "the seventh order costs nothing";
    EXPECT_TRUE(game.find("buyMark0004"));
    EXPECT_GT(game.find("feedBar0000")->clipRect()->width, 320);

    // `lv` was read before the upgrade, so the mill now runs at `lv + 1`. The extra 1.1 seconds
    // give the popup time to catch up.
    game.skip(FeedMgr::FEED_CHARGE_TIME[lv + 1]);
    game.wait(1.1);
    EXPECT_FALSE(game.find("buyMark0004")) << "there is room for another batch";
}

TEST(BuildingPopup, ADecorationIsUpgradedButNotTheRubyOne)
{
    Driver game({.start = Start::Developed});
    const TownPtr deco = TownMgr::getInstance().getDecoExData().at(3);
    const int lv = deco->lv();
    const auto gold = game.state().gold;
    // Worked out for the level after the upgrade, so it must be missing at first and appear once
    // the level has risen.
    const std::string nextReward = std::to_string(FreeMgr::getReward(3, lv + 1)) + "gold acquisition potential";
    tapPlot(game, "D3");
    EXPECT_EQ(pose(game), "D30");
    EXPECT_FALSE(game.findByText(nextReward));
    upgrade(game);
    EXPECT_EQ(deco->lv(), lv + 1);
    EXPECT_EQ(game.state().gold, gold - TownMgr::getDecoUpgPrice(3, lv));
    EXPECT_EQ(pose(game), "D31");
    EXPECT_TRUE(game.findByText(nextReward));

    game.tap("leftArrow");
    EXPECT_EQ(pose(game), "D21");
    // The search goes by a part of the text; comparing the whole shows that nothing is appended to
    // it.
    EXPECT_EQ(game.findByText("20ruby")->shownText(), "20ruby acquisition potential") << "ready, so no countdown";
    EXPECT_FALSE(game.find("upgradeButton"));
}

TEST(BuildingPopup, TheLastCageIsKept)
{
    Driver game({.start = Start::Developed});
    // Plots are compared by address, and level 0 makes a plot empty, so one cage is left.
    for (const TownPtr& plot : TownMgr::getInstance().getFarmDataAll())
        if (plot.get() != &cage(6))
            plot->setLv(0);
    tapPlot(game, "F6");
    game.requests();

    game.click("rightArrow");
    EXPECT_EQ(game.find("cageNumber")->shownText(), "7") << "there is no other to step to";
    game.click("removeButton");
    confirm(game, "sell_last_farm");
    // The refusal is the last message: no question about selling follows it.
    EXPECT_EQ(game.state().message, "");
    EXPECT_THAT(game.requests(), IsEmpty());
}

TEST(BuildingPopup, ASmallPoorTownIsRefused)
{
    Driver game({.start = Start::Developed, .account = {.townLevel = 7, .gold = 0}});
    game.requests();
    const auto expectShortage = [&](std::string_view button) {
        game.click(button);
        EXPECT_EQ(game.state().message, "not_enough_gold_charge") << button;
        // Closes the message but not the popup, so several buttons can be tried in a row.
        game.back();
    };

    tapPlot(game, "E0");
    expectShortage("makeFeedButton");
    expectShortage("upgradeButton");
    game.tap("rightArrow");
    game.wait(1.1);
    EXPECT_TRUE(game.find("lockMark0000") && game.findByText("town level 8"));
    EXPECT_FALSE(game.find("makeFeedButton") || game.find("upgradeButton") || game.find("feedBar0001"));
    game.click("closeButton");

    // Tries both sides of the limit: one gold short is refused, and the exact price buys the cage
    // and leaves 0.
    const auto price = TownMgr::getFarmUpgData().front().upgPrice;
    DataMgr::getInstance().setUserGold(price - 1);
    tapPlot(game, "F4");
    expectShortage("buyButton");
    EXPECT_THAT(game.requestFlags(), Not(Contains("buy_town")));

    // Changed while the popup is open, so the button must go by the gold held at the click.
    DataMgr::getInstance().setUserGold(price);
    game.click("buyButton");
    confirm(game, "buy_townobj");
    EXPECT_EQ(cage(4).lv(), 1);
    EXPECT_EQ(game.state().gold, 0);
    expectShortage("upgradeButton");
}

} // namespace
} // namespace mirrowen::test
