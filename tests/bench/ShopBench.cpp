/*
 * Clicks the shop open, measures it, and closes it before another scene runs.
 */
#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "support/Driver.h"

namespace mirrowen::test {

void benchmarkShop(Report& report, Driver& game)
{
    game.click("shopButton");
    measureScene(report, "shop", game);
    game.click("closeButton");
}

} // namespace mirrowen::test
