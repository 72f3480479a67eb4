#include "game/objects/town/PlotPicture.h"

#include "game/gameManager/TownData.h"
#include "game/main/Const.h"
#include "game/manager/AniMgr.h"
#include "game/objects/town/BuildingLook.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double kMiddleAboveGround = 25; // of an average building

} // namespace

PlotPicture::PlotPicture() : Armature(AniMgr::getInstance().getTownFactory(), BuildingLook::kStillArmature)
{
    setPivot(0, -kMiddleAboveGround);
    setTouchable(false);
}

void PlotPicture::showBuilding(const TownData& plot)
{
    if (plot.type == Const::TOWN_FARM)
        stopAt(fmt::format("{}{}", plot.area(), plot.farmFrm() + 1));
    else if (plot.type == Const::TOWN_DECO)
        stopAt(fmt::format("D{}{}", plot.type_idx, BuildingLook::decoStage(plot)));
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
