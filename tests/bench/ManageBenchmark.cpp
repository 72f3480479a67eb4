#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/Driver.h"
#include "support/TownPlay.h"

namespace mirrowen::test {

// Over the town, with a grid full of items and an animal trying one on.
void benchmarkManagement(Report& report, Driver& game)
{
    openMenuEntry(game, "animalsButton");
    game.click("itemTab");
    game.click("gridBox1");
    measureScene(report, "management", game);
    game.click("closeButton");
}

} // namespace mirrowen::test
