#include "game/objects/town/PlotPicture.h"

#include "game/gameManager/TownData.h"
#include "game/main/Const.h"
#include "game/manager/AniMgr.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double kMiddleAboveGround = 25; // of an average building
constexpr int kSecondStageLevel = 5;
constexpr int kThirdStageLevel = 10;

int decoStage(const TownData& deco)
{
    if (deco.area() == Const::AREA_RUBY_DECO)
        return deco.lv() - 1;
    return deco.lv() < kSecondStageLevel ? 0 : deco.lv() < kThirdStageLevel ? 1 : 2;
}

} // namespace

PlotPicture::PlotPicture() : Armature(AniMgr::getInstance().getTownFactory(), "townAni")
{
    setPivot(0, -kMiddleAboveGround);
    setTouchable(false);
}

void PlotPicture::showBuilding(const TownData& plot)
{
    if (plot.type == Const::TOWN_FARM)
        stopAt(fmt::format("{}{}", plot.area(), plot.farmFrm() + 1));
    else if (plot.type == Const::TOWN_DECO)
        stopAt(fmt::format("D{}{}", plot.type_idx, decoStage(plot)));
    else if (plot.type == Const::TOWN_FEED)
        stopAt(fmt::format("E{}", plot.type_idx));
    else if (plot.type == Const::TOWN_CONTEST)
        stopAt("C0");
}

void PlotPicture::showOpened(const TownData& plot)
{
    if (plot.type == Const::TOWN_FARM)
        stopAt("N");
    else
        showBuilding(plot);
}

} // namespace mirrowen
