// Laying the town out.
#include "game/objects/town/TownMapSp.h"

#include "engine/skeleton/Armature.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/town/BuildingLook.h"
#include "game/objects/town/CloudObj.h"
#include "game/objects/town/TownObj.h"

namespace mirrowen {

namespace {

constexpr double kGroundTop = -390;
constexpr int kCloudCount = 5;

struct Cell {
    int tx, ty;

    constexpr Point centre() const { return {(tx - ty) * TownMapSp::PLACE_DX, (tx + ty) * TownMapSp::PLACE_DY}; }
};

constexpr Cell kFillers[] = {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {3, 0}, {4, 1}, {5, 2}, {6, 3},
                             {4, 6}, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {5, 7}, {7, 5}};

Point cellCentre(const TownData& plot)
{
    return Cell{plot.tx, plot.ty}.centre();
}

// The public buildings stand a little off the grid.
Point nudgeOf(const TownData& plot)
{
    if (plot.type == Const::TOWN_SHOP)
        return {20, -25};
    if (plot.type == Const::TOWN_FEED)
        return plot.type_idx == 0 ? Point{10, -20} : Point{-25, -45};
    if (plot.type == Const::TOWN_CONTEST)
        return {70, -80};
    if (plot.type == Const::TOWN_PARK)
        return {50, -40};
    return {};
}

bool sortF(const Node& one, const Node& other)
{
    const auto depth = [](const Node& node) { return std::pair(std::lround(node.y()), std::lround(node.x())); };
    return depth(one) < depth(other);
}

} // namespace

void TownMapSp::init(bool friFlag)
{
    friFlag_ = friFlag;
    addLayers();
    for (const TownPtr& plot :
         friFlag ? FriMgr::getInstance().getTownDataAll() : TownMgr::getInstance().getTownDataAll())
        addBuilding(plot);
    for (const Cell& cell : kFillers)
        townSp_->add<TownObj>(*this, nullptr).moveTo(cell.centre());
    sortByDepth();

    for (const auto& cloud : vCloud_)
        cloud->init();

    onTouch(*this, [this](const TouchEvent& event) { mapHandler(event); });
    on<WheelEvent>(WheelEvent::kType, *this, [this](const WheelEvent& wheel) { turnWheel(wheel); });
}

void TownMapSp::addLayers()
{
    ground_ = place<Image>({0, kGroundTop, Anchor::Top}, Assets::getTownBg().frame("townBg0000")).bounds();
    aniSp_ = add();
    aniSp_->setTouchable(false);
    townSp_ = add();

    Node& cloudSp = add();
    cloudSp.setTouchable(false);
    for (int i = 0; i < kCloudCount; ++i)
        vCloud_.emplace_back(cloudSp.add<CloudObj>(ground_, i, kCloudCount));
}

void TownMapSp::addBuilding(const TownPtr& plot)
{
    TownObj& building = townSp_->add<TownObj>(*this, plot);
    building.moveTo(cellCentre(*plot) + nudgeOf(*plot));
    building.init(false, friFlag_);
    plot->townObj = building;
    vTownObj_.emplace_back(building);
}

Armature& TownMapSp::makeAni(const TownPtr& plot)
{
    return aniSp_->add<Armature>(AniMgr::getInstance().getTownFactory(),
                                 plot ? BuildingLook::of(*plot).armature : BuildingLook::kStillArmature);
}

void TownMapSp::sortByDepth()
{
    aniSp_->sortChildren(sortF);
    townSp_->sortChildren(sortF);
}

TownObj* TownMapSp::buildingOf(const TownPtr& plot) const
{
    const auto found = std::ranges::find(vTownObj_, plot, [](const auto& building) { return building->townData(); });
    return found == vTownObj_.end() ? nullptr : found->get();
}

void TownMapSp::enterHandler()
{
    for (const auto& building : vTownObj_)
        building->enterHandler();
    for (const auto& cloud : vCloud_)
        cloud->enterHandler();
    if (zoomT_ > 0)
        stepZoom();
}

void TownMapSp::setMoveMode(InTownView::MoveMode mode)
{
    for (const auto& building : vTownObj_)
        if (building->townData()->movable())
            building->setMoveMode(mode);
}

void TownMapSp::actChangeTown()
{
    const TownMgr& town = TownMgr::getInstance();
    for (const TownPtr& plot : {town.selectTown, town.changeTown}) {
        if (TownObj* building = buildingOf(plot)) {
            building->moveTo(cellCentre(*plot));
            building->init(true);
        }
    }
    sortByDepth();
    playSound(Sounds::SOUND_EQP);
}

} // namespace mirrowen
