// The tutorial's script in the town: the first animal, a home for each, and feed.
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/town/MenuObj.h"
#include "game/screens/InTown.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/PopNewInfo.h"
#include "game/ui/PopShop.h"
#include "game/ui/PopTownInfo.h"
#include "game/ui/TutorialSp.h"
#include "game/views/RevealKey.h"
#include "game/views/TownObjView.h"
#include "platform/Device.h"

namespace mirrowen {

using namespace tutorial;
using namespace spots;
using namespace Sounds;

namespace {

// The step that asks for kShopBuyRow1 reveals this fixed animal without asking the shop, so the
// number must match what that row offers.
constexpr int kCatIdx = 2;
constexpr int kMill = 0;
// One price for both cages the tutorial sells, the forest and the sea one; buyCage does not read
// it from the plot.
constexpr std::int64_t kCagePrice = 1000;
constexpr Point kHarvestFloat{260, 260};

// Like the two lookups below, it fetches the plot when a step needs it, so the script holds no
// plot from the time it was written. at() throws if the entry does not exist.
TownPtr houseCage()
{
    return TownMgr::getInstance().getFarmExData().at(0);
}

TownPtr forestCage()
{
    return TownMgr::getInstance().getFarmExData().at(2);
}

TownPtr mill()
{
    return TownMgr::getInstance().getMill(kMill);
}

} // namespace

// Goes from the welcome to the shop, where the touch on the buy button leads straight to the
// reveal of the cat. The step after it waits on Cue::Reveal, because its OK button belongs to the
// reveal.
void TutorialSp::writeWelcomeAndShop()
{
    const auto revealCat = [this] {
        const AnimalList drawn{AnimalMgr::getInstance().getAnimalDataForIdx(kCatIdx)};
        game_.showCustomPopup(RevealKey::NEW_ANIMAL_GOLD1, drawn);
    };
    // Both popups are closed before the view moves to the house cage, as they would cover the
    // town.
    const auto leaveShop = [this] {
        game_.getCustomPopup<PopNewInfo>().hide();
        game_.getCustomPopup<PopShop>().hide();
        panTo(houseCage());
    };

    // clang-format off
    chapter({
        {.key = "tuto_ready", .next = 1.0},
        {.key = "tuto_start_1", .tip = Tip::Swap, .ask = AnyTouch{.withGuide = true},
         .sound = SOUND_CLICK, .act = [this] { panTo(TownMgr::getInstance().getShopData()); }},
        {.key = "tuto_shop_1", .tip = Tip::Swap, .ask = Spot{kTownShop, Point{240, 290}},
         .act = [this] { game_.showCustomPopup(Const::SHOP_ANIMAL); }, .next = kAtOnce},
        {.key = "tuto_shop_2", .tip = Tip::Drop, .ask = Spot{kShopBuyRow1, Point{350, 280}},
         .endsTip = true, .sound = SOUND_BUY, .act = revealCat, .next = Cue::Reveal},
        {.key = "tuto_shop_3", .tip = Tip::Drop, .ask = Spot{.area = kRevealOk, .pointer = Point{165, 597}, .spotlight = false},
         .endsTip = true, .act = leaveShop},
    });
    // clang-format on
}

// Opens the list through the town's menu, selects an animal in kManageBox1 and puts it into its
// home. Two steps then only wait for a touch, so that their tips can be read, and leaving the list
// moves the view to the plot of the next chapter.
void TutorialSp::writeManagement()
{
    auto& town = game_.getScreen<InTown>();
    auto& manage = game_.getCustomPopup<PopAnimalInfo>();
    const auto openList = [this, &town] {
        town.getMenuObj()->hide();
        game_.showCustomPopup(Const::INFO_ANIMAL);
    };
    const auto leaveList = [this, &manage] {
        manage.hide();
        panTo(forestCage());
    };

    // clang-format off
    chapter({
        {.key = "tuto_amgr_1", .tip = Tip::Drop, .ask = Spot{kMenuButton, Point{426, 700}},
         .act = [&town] { town.getMenuObj()->show(true); }},
        {.key = "tuto_amgr_2", .ask = Spot{kMenuAnimals, Point{426, 623}}, .act = openList},
        {.key = "tuto_amgr_3", .tip = Tip::Drop, .ask = Spot{kManageBox1, Point{145, 603}}, .act = [&manage] { manage.actTuto1(); }},
        {.key = "tuto_amgr_4", .ask = Spot{kManagePutIn, Point{425, 555}}, .act = [&manage] { manage.actTuto2(); }},
        {.key = "tuto_amgr_5", .tip = Tip::Drop, .ask = AnyTouch{}, .sound = SOUND_CLICK, .next = kAtOnce},
        {.key = "tuto_amgr_6", .tip = Tip::Drop, .ask = AnyTouch{},
         .endsTip = true, .sound = SOUND_CLICK, .next = kAtOnce},
        {.key = "tuto_amgr_7", .ask = Spot{.area = kManageBack, .pointer = Point{45, 80}, .from = From::BelowLeft}, .act = leaveList},
    });
    // clang-format on
}

// Builds the second cage and then moves an animal in, with the same two acts of the list as before
// but from kManageBox0. Each arrow step names its habitat itself, so the steps must keep the order
// of the arrows: one touch to the right is land, the second is wood.
void TutorialSp::writeForestCage()
{
    auto& manage = game_.getCustomPopup<PopAnimalInfo>();
    // Here the list is reached from the building's popup and not from the menu, so that popup is
    // what has to be hidden.
    const auto openList = [this] {
        game_.getCustomPopup<PopTownInfo>().hide();
        game_.showCustomPopup(Const::INFO_ANIMAL);
    };
    const auto leaveList = [this, &manage] {
        manage.hide();
        panTo(mill());
    };

    // clang-format off
    chapter({
        {.key = "tuto_build_1", .tip = Tip::Drop, .ask = Spot{kTownBuilding, Point{240, 330}},
         .act = [this] { openCage(forestCage()); }},
        {.key = "tuto_build_2", .ask = Spot{kBuildingRightArrow, Point{445, 380}},
         .act = [this] { previewHabitat(Const::AREA_LAND); }},
        {.key = "tuto_build_3", .ask = Spot{kBuildingRightArrow, Point{445, 380}},
         .act = [this] { previewHabitat(Const::AREA_WOOD); }},
        {.key = "tuto_build_4", .ask = Spot{kBuildingAction, Point{408, 700}},
         .endsTip = true, .sound = SOUND_BUY, .act = [this] { buyCage(forestCage()); }, .next = 0.5},

        {.key = "tuto_rabit_1", .tip = Tip::Drop, .ask = Spot{kBuildingCage, Point{45, 595}}, .act = openList},
        {.key = "tuto_rabit_2", .ask = Spot{kManageBox0, Point{55, 603}}, .act = [&manage] { manage.actTuto1(); }},
        {.key = "tuto_rabit_3", .ask = Spot{kManagePutIn, Point{425, 555}}, .endsTip = true, .act = [&manage] { manage.actTuto2(); }},
        {.key = "tuto_rabit_4", .ask = Spot{.area = kManageBack, .pointer = Point{45, 80}, .from = From::BelowLeft}, .act = leaveList},
    });
    // clang-format on
}

// Orders a batch of feed, closes the mill, collects the feed from its bubble and ends by entering
// the house cage. The building popup is shared by the mill and the cages, so it is hidden before
// the view moves on.
void TutorialSp::writeFeedMill()
{
    auto& building = game_.getCustomPopup<PopTownInfo>();
    // Sets only nowTownData; nowFarm is left alone because the mill is not a cage.
    const auto openMill = [this] {
        TownMgr::getInstance().nowTownData = mill();
        game_.showCustomPopup(Const::POPUP_TOWN, mill());
    };
    // The batch must be ordered before the popup refreshes its time, or there would be no new
    // batch to show.
    const auto orderBatch = [&building] {
        FeedMgr::getInstance().makeFeed(kMill);
        building.updateFeedTime(true);
    };
    // The floating number is the amount FeedMgr returns, not one fixed in the script. The pan
    // begins after 0.5 and the next step after 0.8, so the view has 0.3 to move before the house
    // cage is asked for.
    const auto harvest = [this] {
        const std::int64_t feed = FeedMgr::getInstance().getMakedFeed(kMill);
        game_.getScreen<InTown>().showPlusItem(Const::TOWN_POP_FEED, feed, kHarvestFloat.x, kHarvestFloat.y);
        panTo(houseCage(), 0.5);
    };
    // changeScreen is told only which screens to swap, not which cage; openCage has set nowFarm to
    // the house cage one step earlier.
    const auto goInside = [this, &building] {
        building.hide();
        game_.changeScreen(ScreenKey::kTown, ScreenKey::kFarm);
    };

    // clang-format off
    chapter({
        {.key = "tuto_feed_1", .tip = Tip::Drop, .ask = Spot{kTownBuilding, Point{240, 330}}, .act = openMill},
        {.key = "tuto_feed_2", .tip = Tip::Drop, .ask = Spot{kBuildingAction, Point{408, 705}},
         .endsTip = true, .act = orderBatch, .next = 0.5},
        {.key = "tuto_feed_3", .ask = Spot{.area = kBuildingBack, .pointer = Point{45, 80}, .from = From::Below},
         .act = [&building] { building.hide(); }},
        {.key = "tuto_feed_4", .tip = Tip::Drop, .ask = Spot{kTownMillBubble, Point{240, 260}},
         .endsTip = true, .sound = SOUND_WEAK_CLICK, .act = harvest, .next = 0.8},

        {.key = "tuto_care_1", .tip = Tip::Drop, .ask = Spot{kTownBuilding, Point{240, 330}},
         .act = [this] { openCage(houseCage()); }},
        {.key = "tuto_care_2", .ask = Spot{kBuildingAction, Point{408, 705}}, .endsTip = true, .act = goInside, .next = Cue::Game},
    });
    // clang-format on
}

// With a delay it calls itself again later without one, so the default must not be above zero or
// the view would never move. The plot is captured as a copy, because callers pass temporaries that
// are gone by the time the delay ends.
void TutorialSp::panTo(const TownPtr& plot, double delay)
{
    if (delay > 0)
        delayedCall(delays_, delay, [this, plot] { panTo(plot); });
    else
        game_.getScreen<InTown>().moveTownPos(plot);
}

// Both current plots are set before the popup opens, so whatever reads them from then on finds
// this cage.
void TutorialSp::openCage(const TownPtr& cage)
{
    TownMgr::getInstance().nowTownData = cage;
    TownMgr::getInstance().nowFarm = cage;
    game_.showCustomPopup(Const::POPUP_TOWN, cage);
}

void TutorialSp::previewHabitat(std::string_view habitat)
{
    game_.getCustomPopup<PopTownInfo>().showTempFarmInfo(habitat);
    playSound(SOUND_WEAK_CLICK);
}

// Stands in for the popup's own purchase. The level is set before the town object and the popup
// are refreshed, so that both already find a cage of level 1. A plot may have no object in the
// town, in which case only the popup is brought up to date.
void TutorialSp::buyCage(const TownPtr& cage)
{
    DataMgr::getInstance().incUserGold(-kCagePrice, true);
    cage->setLv(1);
    if (cage->townObj)
        cage->townObj->init();
    game_.getCustomPopup<PopTownInfo>().afterBuyAct(cage);
}

} // namespace mirrowen
