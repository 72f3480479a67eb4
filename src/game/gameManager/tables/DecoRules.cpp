/*
 * Serves the figures for decorations from one constant table in which a kind is the row's index.
 * The lookups read through row(), which swaps an unknown kind for a blank row, so callers get an
 * empty area and zeros instead of an out-of-range read.
 */
#include "game/gameManager/tables/DecoRules.h"

#include "game/main/Const.h"

#include <array>

namespace mirrowen {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

struct DecoKind {
    std::string_view area;
    int hours;
    std::int64_t base;
    std::int64_t step;
    int maxLevel;
};

// clang-format off
constexpr std::array<DecoKind, DecoRules::kKindCount> kKinds{{
    {Const::AREA_GOLD_DECO,  3, 1000, 100, 10},
    {Const::AREA_FEED_DECO,  3, 1200, 100, 10},
    {Const::AREA_RUBY_DECO, 12,   10,  10,  2},
    {Const::AREA_GOLD_DECO,  6, 2000, 200, 10},
    {Const::AREA_FEED_DECO,  6, 2400, 200, 10},
    {Const::AREA_GOLD_DECO,  9, 3000, 300, 10},
    {Const::AREA_FEED_DECO,  9, 3600, 300, 10},
    {Const::AREA_GOLD_DECO, 12, 4000, 400, 10},
    {Const::AREA_FEED_DECO, 12, 4800, 400, 10},
}};
// clang-format on

DecoKind row(int kind)
{
    return DecoRules::isKind(kind) ? kKinds[kind] : DecoKind{};
}

} // namespace

std::string_view DecoRules::decoArea(int kind)
{
    return row(kind).area;
}

int DecoRules::decoMaxLevel(int kind)
{
    return row(kind).maxLevel;
}

std::int64_t DecoRules::getReward(int kind, int lv)
{
    const auto deco = row(kind);
    // Kind 0 at level 10 pays 1000 + 100 * 9 = 1900. The blank row has maxLevel 0, so no level
    // passes the test and the reward is 0.
    return lv >= 1 && lv <= deco.maxLevel ? deco.base + deco.step * (lv - 1) : 0;
}

std::int64_t DecoRules::coolDownSeconds(int kind)
{
    return getCoolTime(kind) * kSecondsPerHour;
}

int DecoRules::getCoolTime(int kind)
{
    return row(kind).hours;
}

} // namespace mirrowen
