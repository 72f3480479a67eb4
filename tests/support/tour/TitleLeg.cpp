#include "support/Tour.h"

namespace mirrowen::test {
namespace {

// An action that fails to reach the server would lead here too; the leg takes that road's last step directly.
const Tour::Leg kLeg("title", [](Tour& tour, Driver& game) {
    game.game().gotoIntro();
    game.wait(0.5);
    tour.look("InterLoading");
    game.awaitScreen("intro");
    game.wait(1.5);
    tour.look("Intro");
    game.enterTown();
});

} // namespace
} // namespace mirrowen::test
