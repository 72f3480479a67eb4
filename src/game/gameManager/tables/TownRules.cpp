/*
 * Turns town experience into a level, and levels into open plots, bonus percents, cage room and
 * decoration prices, by table lookup and small sums. The functions keep no state between calls.
 * Town and cage levels are clamped before use, while a decoration step outside its table gives 0.
 */
#include "game/gameManager/tables/TownRules.h"

#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/FarmUpgData.h"

#include <algorithm>
#include <cmath>

namespace mirrowen {
namespace {

// Above this level there is nothing left to open, so the levels add a percent of gold and of feed in turn.
constexpr int kLastUnlockLevel = 20;

using DecoPrices = std::array<std::int64_t, TownRules::DECO_UPG_MAX>;

// clang-format off
constexpr std::array<DecoPrices, DecoRules::kKindCount> kDecoUpgPrice{{
    {0,  10000,  20000,  30000,   40000,   50000,   70000,   90000,  110000,  130000},
    {0,  10000,  20000,  30000,   40000,   50000,   70000,   90000,  110000,  130000},
    {0,      0,      0,      0,       0,       0,       0,       0,       0,       0},
    {0,  40000,  80000, 120000,  160000,  200000,  280000,  360000,  440000,  520000},
    {0,  40000,  80000, 120000,  160000,  200000,  280000,  360000,  440000,  520000},
    {0, 120000, 240000, 360000,  480000,  600000,  840000, 1060000, 1320000, 1580000},
    {0, 120000, 240000, 360000,  480000,  600000,  840000, 1060000, 1320000, 1580000},
    {0, 240000, 360000, 720000, 1200000, 1800000, 2500000, 3100000, 4200000, 6000000},
    {0, 240000, 360000, 720000, 1200000, 1800000, 2500000, 3100000, 4200000, 6000000},
}};
// clang-format on

int levelsPastUnlocks(int townLv)
{
    // Levels up to 20 give 0 and level 30 gives 10, the most that the two bonuses below share out.
    return std::clamp(townLv, kLastUnlockLevel, TownRules::TOWN_MAX_LEVEL) - kLastUnlockLevel;
}

} // namespace

std::int64_t TownRules::capTownExp(std::int64_t exp)
{
    return std::min(exp, TOWN_NEED_EXP.back());
}

int TownRules::getTownLvForExp(std::int64_t exp)
{
    // The first entry above exp has the level as its index: 9 gives 1, while 10 has ended level 1
    // and gives 2. The full 3458850 runs off the end at 31, hence the clamp.
    const auto reached = std::ranges::upper_bound(TOWN_NEED_EXP, exp) - TOWN_NEED_EXP.begin();
    return std::clamp(static_cast<int>(reached), 1, TOWN_MAX_LEVEL);
}

int TownRules::getTownExNum(int townLv)
{
    return TOWN_EX[std::clamp(townLv, 0, TOWN_MAX_LEVEL)];
}

int TownRules::levelGoldBonus(int townLv)
{
    // Rounding up gives gold the odd levels, in step with bringsGoldBonus: level 25 is 5 past, so
    // gold gets 3 and feed 2.
    return (levelsPastUnlocks(townLv) + 1) / 2;
}

int TownRules::levelFeedBonus(int townLv)
{
    return levelsPastUnlocks(townLv) / 2;
}

std::int64_t TownRules::withBonus(std::int64_t amount, int percent)
{
    // The factor is formed first, in doubles: 5700 at 13 % is 6440, not 6441.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(amount) * (1 + percent * 0.01)));
}

int TownRules::getMaxFarmAnimalCnt(int cageLv)
{
    // Index 20 can be reached, so farmLevels() needs 21 rows.
    return farmLevels()[std::clamp(cageLv, 0, FARM_UPG_MAX)].animalCnt;
}

std::int64_t TownRules::getDecoUpgPrice(int kind, int lv)
{
    // The tests come before the lookup, as neither index is clamped.
    return DecoRules::isKind(kind) && lv >= 0 && lv < DECO_UPG_MAX ? kDecoUpgPrice[kind][lv] : 0;
}

} // namespace mirrowen
