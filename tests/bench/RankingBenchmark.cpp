#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/Driver.h"

namespace mirrowen::test {

// Over the town, with a full list and its photos.
void benchmarkRanking(Report& report, Driver& game)
{
    game.click("rankButton");
    measureScene(report, "ranking", game);
    game.click("closeButton");
}

} // namespace mirrowen::test
