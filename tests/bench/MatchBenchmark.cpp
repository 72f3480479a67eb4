#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/ContestPlay.h"
#include "support/Driver.h"

namespace mirrowen::test {

// Full teams of high levels, which spill the most coins, from the first clashes through the first item box.
void benchmarkMatch(Report& report, Driver& game)
{
    enterContest(game, ContestType::Slam, {{"ASL01", 74}, {"ACH04", 70}, {"ASS01", 63}});
    startContest(game);
    game.wait(0.5);
    game.tap("slamButton");
    game.wait(1.5);
    measureScene(report, "match", game);
    awaitResult(game);
    leaveResult(game);
}

} // namespace mirrowen::test
