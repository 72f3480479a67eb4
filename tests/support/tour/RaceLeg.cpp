/*
 * Starts a race with one entrant, looks at the start and at a jump, then declares the places
 * instead of running to the finish.
 */
#include "support/RacePlay.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("race", [](Tour& tour, Driver& game) {
    enterContest(game, ContestType::Run, {{"ABW01", 36}});
    startContest(game);
    tour.look("ContestRun-start");
    raceOn(game, 4);
    game.tap("jumpButton");
    game.wait(0.4);
    tour.look("ContestRun");
    declareOutcome(game, {.places = {2, 1, 3}});
    leaveResult(game);
});

} // namespace
} // namespace mirrowen::test
