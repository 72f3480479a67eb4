/*
 * Enters a slam contest with two entrants, looks at it right after a slam, then awaits the result
 * and leaves.
 */
#include "support/ContestPlay.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("match", [](Tour& tour, Driver& game) {
    enterContest(game, ContestType::Slam, {{"ACH01", 11}, {"ACL01", 15}});
    startContest(game);
    game.tap("slamButton");
    tour.look("ContestSlam");
    awaitResult(game);
    leaveResult(game);
});

} // namespace
} // namespace mirrowen::test
