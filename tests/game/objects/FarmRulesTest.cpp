// The cage scene's arithmetic at its borders.
#include "game/objects/farm/FarmRules.h"

#include "support/fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace mirrowen::test {
namespace {

// What a rule gives for the lowest draw and for the highest.
template <class Rule>
std::pair<std::int64_t, std::int64_t> rangeOf(Rule rule)
{
    // The first call gets the draw 0 and the second 0.99999, so a rule must draw exactly once per
    // call. The first result is stored before the second call to keep that order.
    ScriptedRandom random;
    random.script({0, 0.99999});
    const std::int64_t least = rule(random);
    return {least, rule(random)};
}

using Range = std::pair<std::int64_t, std::int64_t>;

TEST(FarmRules, DroppingsGrowWithTheAbsence)
{
    // The steps lie just past 1, 3 and 12 hours: 3600 s still gives nothing, 3601 s gives one or
    // two.
    const std::pair<int, Range> cases[]{{3600, {0, 0}},  {3601, {1, 2}},  {10800, {1, 2}}, {10801, {2, 3}},
                                        {21601, {3, 4}}, {43200, {3, 4}}, {43201, {4, 5}}};
    for (const auto& one : cases)
        EXPECT_EQ(rangeOf([&](Random& random) { return FarmRules::pooCount(one.first, random); }), one.second)
            << one.first;
}

TEST(FarmRules, TheFeverWaitShortensToNoLessThanThreeSeconds)
{
    // The lowest wait is 7200 less the first number, and the highest lies 5399 above it. The floor
    // of 180 is applied after the draw: at 7100 the lowest, 100, is raised to 180, while the
    // highest stays 100 + 5399 = 5499.
    const std::pair<int, Range> cases[]{
        {0, {7200, 12599}}, {3600, {3600, 8999}}, {7100, {180, 5499}}, {20000, {180, 180}}};
    for (const auto& one : cases)
        EXPECT_EQ(rangeOf([&](Random& random) { return FarmRules::feverWait(one.first, random); }), one.second)
            << one.first;
}

TEST(FarmRules, TheAngelsPayByLevel)
{
    EXPECT_EQ(FarmRules::feverDrop(5), (FarmRules::FeverDrop{10, 20}));
    EXPECT_EQ(FarmRules::feverDrop(30), (FarmRules::FeverDrop{80, 180}));
    EXPECT_EQ(FarmRules::feverDrop(60), (FarmRules::FeverDrop{132, 300}));

    const auto offer = [](FarmRules::Loot loot, int lv) {
        return rangeOf([=](Random& random) { return FarmRules::getEventAngelValue(loot, lv, random); });
    };
    // The amount jumps between levels 14 and 15. The highest draw ends 100 short of 1.3 times the
    // lowest: 3900 - 100 = 3800.
    EXPECT_EQ(offer(FarmRules::Loot::Gold, 14), Range(3000, 3800));
    EXPECT_EQ(offer(FarmRules::Loot::Feed, 14), Range(4000, 5100));
    EXPECT_EQ(offer(FarmRules::Loot::Gold, 15), Range(8000, 10300));
    EXPECT_EQ(offer(FarmRules::Loot::Feed, 55), Range(150000, 194900));
}

} // namespace
} // namespace mirrowen::test
