#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/Driver.h"
#include "support/TownPlay.h"

#include <cmath>

namespace mirrowen::test {

namespace {

constexpr int kFinger = 1;
constexpr Point kGrip{194.5, 700}; // between two columns of the grid, so that no box is chosen
constexpr double kReach = 300;
constexpr int kFramesEachWay = 60;

// Up by kReach and back, again and again.
double offsetAt(int frame)
{
    const int phase = frame % (2 * kFramesEachWay);
    return -kReach * std::min(phase, 2 * kFramesEachWay - phase) / kFramesEachWay;
}

} // namespace

// The management popup's grid of a hundred and fifty animal boxes, held and dragged up and down.
void benchmarkList(Report& report, Driver& game)
{
    openMenuEntry(game, "animalsButton");
    game.down(kFinger, kGrip);
    measureScene(report, "list", game, [&](int frame) { game.move(kFinger, kGrip + Point{0, offsetAt(frame)}); });
    game.up(kFinger);
    game.wait(1);
    game.click("closeButton");
}

} // namespace mirrowen::test
