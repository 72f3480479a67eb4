// What a tap on the map does: a bubble gives its reward, and a building opens its popup or is picked for a swap.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/town/TownMapSp.h"
#include "game/objects/town/TownObj.h"
#include "game/screens/InTown.h"
#include "game/ui/PopMsg.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kFloatLift = 50;
constexpr int kHeartFloatIcon = Const::TOWN_POP_BOX;

constexpr std::int64_t kHelpReward = 100;
constexpr double kHelpGoldChance = 0.5; // otherwise it is feed

Point floatPlace(const TownObj& building)
{
    return building.localToStage({}) - Point{0, kFloatLift};
}

// Empty for a plot without a building.
std::string_view popupKeyOf(const TownData& plot)
{
    if (plot.type == Const::TOWN_SHOP)
        return Const::SHOP_ANIMAL;
    if (plot.type == Const::TOWN_CONTEST)
        return Const::POPUP_CONTEST;
    if (plot.type == Const::TOWN_PARK)
        return Const::POPUP_PARK;
    return plot.type == Const::TOWN_FEED || plot.movable() ? Const::POPUP_TOWN : std::string_view();
}

} // namespace

void TownMapSp::tapAt(Point stagePoint)
{
    for (const auto& building : vTownObj_)
        if (building->chkHitPopup(stagePoint))
            return clickTownPopup(*building);
    for (const auto& building : vTownObj_)
        if (building->chkHitTown(stagePoint))
            return clickTownObj(building->townData());
}

void TownMapSp::clickTownObj(const TownPtr& plot)
{
    if (friFlag_)
        return;
    TownMgr& town = TownMgr::getInstance();
    town.nowTownData = plot;
    if (plot->movable() && !town.isTownEx(plot->tidx))
        return;

    if (game_.getScreen<InTown>().getMoveMode() == InTown::MOVE_NONE)
        openPopupOf(plot);
    else if (plot->movable())
        pickForSwap(plot);
}

void TownMapSp::openPopupOf(const TownPtr& plot)
{
    const std::string_view key = popupKeyOf(*plot);
    if (key.empty())
        return;
    playSound(Sounds::SOUND_CLICK);
    if (plot->type == Const::TOWN_FARM)
        TownMgr::getInstance().nowFarm = plot;
    game_.showCustomPopup(key, key == Const::POPUP_TOWN ? PopupArg(plot) : PopupArg());
}

void TownMapSp::pickForSwap(const TownPtr& plot)
{
    InTown& screen = game_.getScreen<InTown>();
    TownMgr& town = TownMgr::getInstance();
    if (screen.getMoveMode() == InTown::MOVE_SELECT) {
        playSound(Sounds::SOUND_WEAK_CLICK);
        town.selectTown = plot;
        screen.setMoveMode(InTown::MOVE_CHANGE);
    } else if (!town.selectTown) {
        screen.setMoveMode(InTown::MOVE_NONE);
        playSound(Sounds::SOUND_UNEQP);
    } else if (plot != town.selectTown) {
        town.changeTown = plot;
        ConnectMgr::getInstance().changeTown(*town.selectTown, *plot);
    }
}

void TownMapSp::clickTownPopup(TownObj& building)
{
    const TownPtr& plot = building.townData();
    if (friFlag_) {
        helpCage(building);
    } else if (plot->type == Const::TOWN_FEED) {
        showPickup(building, Const::TOWN_POP_FEED, FeedMgr::getInstance().getMakedFeed(plot->type_idx));
        playSound(Sounds::SOUND_WEAK_CLICK);
    } else if (plot->type == Const::TOWN_FARM) {
        collectFromCage(building);
    } else if (plot->type == Const::TOWN_DECO) {
        collectFromDeco(building);
    } else {
        clickTownObj(plot);
    }
}

void TownMapSp::collectFromCage(TownObj& cage)
{
    const TownData& plot = *cage.townData();
    if (plot.heartWaits()) {
        ConnectMgr::getInstance().getHeart(plot.idx);
        return;
    }
    cage.update(false);
    showPickup(cage, Const::TOWN_POP_GOLD, AnimalMgr::getInstance().getFarmGold(plot.idx));
    playSound(Sounds::SOUND_WEAK_CLICK);
}

void TownMapSp::collectFromDeco(TownObj& deco)
{
    const TownData& plot = *deco.townData();
    FreeMgr& timers = FreeMgr::getInstance();
    if (!timers.isRewardDeco(plot.type_idx))
        return;

    if (plot.area() == Const::AREA_RUBY_DECO) {
        const Point at = floatPlace(deco);
        ConnectMgr::getInstance().getDecoRuby(plot.lv(), static_cast<int>(at.x), static_cast<int>(at.y));
    } else {
        pay(deco, deco.getPopIconFrm(), FreeMgr::getReward(plot.type_idx, plot.lv()));
        timers.setDecoT(plot.type_idx, BoardMgr::getInstance().getSvrTime());
        SaveMgr::getInstance().saveDecodataLocal();
    }
    deco.update(false);
    playSound(Sounds::SOUND_WEAK_CLICK);
}

void TownMapSp::helpCage(TownObj& cage)
{
    if (cage.getPopIconFrm() == Const::TOWN_POP_HEART) {
        cage.update(false);
        game_.getCustomPopup<PopMsg>().init("ready_video_h");
    } else if (!cage.townData()->heartWaits()) {
        ConnectMgr::getInstance().sendHeart(cage.townData()->idx);
    }
}

void TownMapSp::afterGetHeart(const TownPtr& cage)
{
    TownObj* building = buildingOf(cage);
    if (!building)
        return;
    building->update(false);
    showPickup(*building, kHeartFloatIcon, 1);
    playSound(Sounds::SOUND_CLICK);
}

void TownMapSp::afterSendHeart(const TownPtr& cage)
{
    TownObj* building = buildingOf(cage);
    if (!building)
        return;
    building->update(false);
    pay(*building, rng().chance(kHelpGoldChance) ? Const::TOWN_POP_GOLD : Const::TOWN_POP_FEED, kHelpReward);
    playSound(Sounds::SOUND_WEAK_CLICK);
}

// Gold or feed, as the icon says.
void TownMapSp::pay(const TownObj& building, int icon, std::int64_t amount)
{
    DataMgr& player = DataMgr::getInstance();
    if (icon == Const::TOWN_POP_GOLD)
        player.incUserGold(amount, true, true);
    else
        player.incUserFeed(amount, true);
    showPickup(building, icon, amount);
}

void TownMapSp::showPickup(const TownObj& building, int icon, std::int64_t amount)
{
    const Point at = floatPlace(building);
    screen_.showPlusItem(icon, amount, at.x, at.y);
}

} // namespace mirrowen
