// The cage level table: for each level the capacity, the four care objects and the price of the next step.
// Level 0 is the empty plot, whose price is that of building a cage.
#pragma once

#include "game/main/Tr.h"

#include <cstdint>
#include <span>

namespace mirrowen {

struct FarmUpgData {
    int lv;
    int animalCnt;

    // Each care object's level, which is also its picture, and what it pays. The feed toy pays feed, the others gold.
    int towelLv;
    std::int64_t towelValue;
    int drugLv;
    std::int64_t drugValue;
    int goldToyLv;
    std::int64_t goldToyValue;
    int feedToyLv;
    std::int64_t feedToyValue;

    std::int64_t upgPrice;
    TrText upgDesc; // what the next level brings
};

// Levels 0 to 20.
std::span<const FarmUpgData> farmLevels();

} // namespace mirrowen
