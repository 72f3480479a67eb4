// Going round the town, a cage and a contest again and again leaves nothing behind.
#include "support/Rounds.h"

#include <gtest/gtest.h>

namespace mirrowen::test {
namespace {

// Caches and pools fill in the first rounds; after that, a round must give back all that it takes.
constexpr int kWarmRounds = 2;
constexpr int kMoreRounds = 3;

TEST(SteadyState, RoundsOfTownCageAndContestLeakNothing)
{
    Driver game({.start = Start::Developed});
    for (int round = 0; round < kWarmRounds; ++round)
        playRound(game);
    const StageDriver::Stats warm = settledStats(game);
    for (int round = 0; round < kMoreRounds; ++round)
        playRound(game);
    const StageDriver::Stats later = settledStats(game);
    EXPECT_EQ(later.nodes, warm.nodes);
    EXPECT_EQ(later.tweens, warm.tweens);
    EXPECT_EQ(later.textureBytes, warm.textureBytes);
}

} // namespace
} // namespace mirrowen::test
