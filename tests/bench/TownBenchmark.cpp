#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/Driver.h"

namespace mirrowen::test {

namespace {

constexpr double kADay = 24 * 3600;
constexpr double kNotchesToWholeTown = 10;

} // namespace

// At its busiest: every plot in view, with every bubble up.
void benchmarkTown(Report& report, Driver& game)
{
    game.skip(kADay);
    game.wheel(kStageCentre, -kNotchesToWholeTown);
    game.wait(1.5);
    measureScene(report, "town", game);
    game.wheel(kStageCentre, kNotchesToWholeTown);
}

} // namespace mirrowen::test
