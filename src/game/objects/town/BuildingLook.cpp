/*
 * Turns a plot's type, kind and level into an armature name and an animation name. Some
 * decorations and the working buildings have armatures of their own; cages, the park and the other
 * decorations are poses of the still one.
 */
#include "game/objects/town/BuildingLook.h"

#include "game/gameManager/TownData.h"
#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Const.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr std::string_view kStill = BuildingLook::kStillArmature;
// Indexed by type_idx; at() throws for a kind beyond the table.
constexpr std::array<std::string_view, DecoRules::kKindCount> kDecoArmatures{
    "decoAniA", "decoAniB", kStill, "decoAniC", kStill, kStill, "decoAniD", "decoAniE", kStill};

constexpr int kMiddleStageLevel = 5;

// Still poses count stages from 0, playing animations from 1. At stage 1, kind 2 gives "D21" and
// kind 3 gives "a2".
BuildingLook decoLook(const TownData& deco)
{
    const std::string_view armature = kDecoArmatures.at(deco.type_idx);
    if (armature == kStill)
        return {kStill, fmt::format("D{}{}", deco.type_idx, BuildingLook::decoStage(deco))};
    return {armature, fmt::format("a{}", BuildingLook::decoStage(deco) + 1)};
}

BuildingLook cageLook(const TownData& cage)
{
    if (cage.lv() == 0 || cage.area().empty())
        return {kStill, "N"};
    return {kStill, fmt::format("{}{}", cage.area(), cage.farmFrm() + 1)};
}

} // namespace

// FREE_RUBY has stage 0 at level 1, stage 1 at level 2 and stage 2 at any other level. The rest
// change at level 5 and at DECO_UPG_MAX.
int BuildingLook::decoStage(const TownData& deco)
{
    if (deco.type_idx == DecoRules::FREE_RUBY)
        return deco.lv() == 1 || deco.lv() == 2 ? deco.lv() - 1 : 2;
    if (deco.lv() < kMiddleStageLevel)
        return 0;
    return deco.lv() < TownRules::DECO_UPG_MAX ? 1 : 2;
}

BuildingLook BuildingLook::of(const TownData& plot)
{
    if (plot.type == Const::TOWN_FARM)
        return cageLook(plot);
    if (plot.type == Const::TOWN_DECO)
        return decoLook(plot);
    if (plot.type == Const::TOWN_PARK)
        return {kStill, "C"};
    if (plot.type == Const::TOWN_FEED)
        return {plot.type_idx == 0 ? "feed0Ani" : "feed1Ani", std::string(kWorking)};
    if (plot.type == Const::TOWN_SHOP)
        return {"shopAni", std::string(kWorking)};
    if (plot.type == Const::TOWN_CONTEST)
        return {"contestAni", std::string(kWorking)};
    return {};
}

} // namespace mirrowen
