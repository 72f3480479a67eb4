/*
 * Prices outings by adding up one step per level, and derives contest prizes from the entry price.
 * Level 1 costs nothing.
 */
#include "game/gameManager/tables/OutingRules.h"

#include "game/gameManager/tables/AnimalRules.h"

#include <algorithm>
#include <array>

namespace mirrowen {
namespace {

// What each level from 2 up adds to the price, by its tier.
constexpr std::array kPriceStep{20, 20, 30, 40, 50, 60, 70, 80};
// Walks stop getting dearer here, while contest entry keeps rising.
constexpr int kDearestWalkLevel = 70;
constexpr std::int64_t kRestSecondsPerLevel = 30;

} // namespace

std::int64_t OutingRules::walkPrice(int lv)
{
    return contestEntryPrice(std::min(lv, kDearestWalkLevel));
}

std::int64_t OutingRules::contestEntryPrice(int lv)
{
    std::int64_t price = 0;
    // The tier of each level indexes kPriceStep, so it must stay within 0 to 7.
    for (int step = 2; step <= lv; ++step)
        price += kPriceStep[AnimalRules::getStarFrame(step)];
    return price;
}

std::int64_t OutingRules::contestRestSeconds(int lv)
{
    return lv * kRestSecondsPerLevel;
}

std::int64_t OutingRules::contestPrize(std::int64_t entryPrice, int place)
{
    if (place == 1)
        return entryPrice * 4;
    // Multiplying before halving keeps the odd half: 30 gives 45. Third place gets the entry price
    // back.
    return place == 2 ? entryPrice * 3 / 2 : entryPrice;
}

int OutingRules::contestPoints(int stars, int place)
{
    if (place == 1)
        return stars * 2;
    return place == 2 ? stars : 0;
}

} // namespace mirrowen
