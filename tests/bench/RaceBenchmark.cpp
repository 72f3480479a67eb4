#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/RacePlay.h"

namespace mirrowen::test {

// The opening stretch, with all three runners in view and the player's powered through the coins and first hurdle.
void benchmarkRace(Report& report, Driver& game)
{
    enterContest(game, ContestType::Run, {{"AAH01", 42}, {"ABH01", 25}, {"AAW01", 55}});
    startContest(game);
    game.tap("powerButton");
    game.wait(0.5);
    measureScene(report, "race", game);
    awaitResult(game);
    leaveResult(game);
}

} // namespace mirrowen::test
