// What it costs to take an animal on a park walk or into a contest, and what a place in a contest wins.
#pragma once

#include <cstdint>

namespace mirrowen {

struct OutingRules {
    static constexpr int kContestKinds = 2;
    static constexpr int kMaxLineUp = 3;

    // In gold, for one animal of that level.
    static std::int64_t walkPrice(int lv);
    static std::int64_t contestEntryPrice(int lv);

    static std::int64_t contestRestSeconds(int lv);

    // For place 1, 2 or 3. `stars` is the sum of the line-up's level tiers.
    static std::int64_t contestPrize(std::int64_t entryPrice, int place);
    static int contestPoints(int stars, int place);
};

} // namespace mirrowen
