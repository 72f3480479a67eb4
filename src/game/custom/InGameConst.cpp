/*
 * Expands a short table of level bands into gold and period tables for each level, and holds the
 * small rules for capacity, prices and coins. The level tables are built at compile time, so they
 * are ready before any other code runs.
 */
#include "game/custom/InGameConst.h"

#include <algorithm>

namespace mirrowen {
namespace {

constexpr int kBandLevels = 10;

struct GoldBand {
    std::int64_t start;
    std::int64_t step;
    std::int64_t period;
};

// clang-format off
constexpr std::array<GoldBand, 8> kGoldBands{{
    {  120,  8,   300}, // levels 1 to 10
    {  392, 12,   900},
    {  900, 16,  1800},
    { 1844, 20,  3600},
    { 3624, 24,  7200},
    { 6240, 28, 10800},
    {11068, 32, 21600},
    {18000, 64, 43200}, // levels 71 to 80, grade S only
}};
// clang-format on

template <class Entry>
constexpr InGameConst::LevelTable byLevel(Entry entry)
{
    // Level 0 keeps the value 0. Level 25 falls in the third band with 4 steps, which makes 900 +
    // 16 * 4 = 964 gold.
    InGameConst::LevelTable table{};
    for (int lv = 1; lv < std::ssize(table); ++lv)
        table[lv] = entry(kGoldBands[(lv - 1) / kBandLevels], (lv - 1) % kBandLevels);
    return table;
}

} // namespace

constinit const InGameConst::LevelTable InGameConst::GOLD_MAKE_MAX =
    byLevel([](const GoldBand& band, int steps) { return band.start + band.step * steps; });

constinit const InGameConst::LevelTable InGameConst::GOLD_MAKE_TIME =
    byLevel([](const GoldBand& band, int) { return band.period; });

int InGameConst::slotCapacity(int slotLv)
{
    return SLOT_NUM_INIT + SLOT_NUM_PLUS * std::clamp(slotLv, 0, kMaxSlotLevel);
}

std::int64_t InGameConst::removeLimitPrice(std::int64_t secondsLeft)
{
    // The limits belong to the cheaper price: 900 seconds cost 2 rubies, 901 cost 5 and 1801 cost
    // 10.
    if (secondsLeft <= CONTEST_ANIMAL_DELAY_TIME0)
        return CONTEST_REMOVE_LIMIT_RUBY0;
    return secondsLeft <= CONTEST_ANIMAL_DELAY_TIME1 ? CONTEST_REMOVE_LIMIT_RUBY1 : CONTEST_REMOVE_LIMIT_RUBY2;
}

std::vector<std::int64_t> InGameConst::splitIntoCoins(std::int64_t gold)
{
    // A sum beyond the last step is one coin.
    const auto above = std::upper_bound(GOLD_TO_COIN.begin(), GOLD_TO_COIN.end(), gold);
    // The count is at least 1, even for no gold. For 65 two steps are reached, so there are three
    // coins: 21, 21 and 23 with the remainder.
    const auto count = above == GOLD_TO_COIN.end() ? 1 : 1 + (above - GOLD_TO_COIN.begin());
    std::vector<std::int64_t> coins(count, gold / count);
    coins.back() += gold % count;
    return coins;
}

} // namespace mirrowen
