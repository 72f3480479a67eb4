#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "support/Rounds.h"

namespace mirrowen::test {

namespace {

constexpr int kRounds = 100;

void reportStats(Report& report, const std::string& when, const StageDriver::Stats& stats)
{
    report.set({"steady", when, "nodes"}, static_cast<double>(stats.nodes));
    report.set({"steady", when, "tweens"}, static_cast<double>(stats.tweens));
    report.set({"steady", when, "texture_bytes"}, static_cast<double>(stats.textureBytes));
}

} // namespace

// What a hundred rounds of town, cage and contest leave behind, beside what one leaves.
void benchmarkSteadyState(Report& report, Driver& game)
{
    playRound(game);
    reportStats(report, "after_1", settledStats(game));
    for (int round = 1; round < kRounds; ++round)
        playRound(game);
    reportStats(report, "after_100", settledStats(game));
}

} // namespace mirrowen::test
