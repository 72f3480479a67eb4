// Hands out the fixed resources of the game: the animal catalogue, the cage level table and the texts of buildings.
#pragma once

#include "game/gameManager/AnimalResource.h"
#include "game/gameManager/tables/FarmUpgData.h"

#include <array>
#include <optional>
#include <vector>

namespace mirrowen {

struct TownInfo {
    std::string title;
    std::string desc;
    std::string subDesc;      // for a cage, a heading and the animals that live in it, split by "|"
    std::optional<int> frame; // of the title picture
};

struct ResourceMgr {
    // The cage level at which each animal place opens.
    static constexpr std::array<int, 6> FARM_SLOTUP_LV{1, 1, 1, 3, 7, 12};

    // Fresh rows in catalogue order, with nothing collected.
    static std::vector<AnimalResource> initAnimal();

    static std::span<const FarmUpgData> getFarmUpgData() { return farmLevels(); }

    // In the device's language. Empty for the shop, the park, the contest hall and anything unknown.
    static TownInfo getTownInfo(std::string_view type, int typeIdx, std::string_view area);
};

} // namespace mirrowen
