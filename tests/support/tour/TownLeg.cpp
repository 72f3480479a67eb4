/*
 * Looks at the town, its menu, the move mode with a plot tapped and a friend's town, and ends back
 * home.
 */
#include "support/Tour.h"
#include "support/TownPlay.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("town", [](Tour& tour, Driver& game) {
    game.wait(1.5);
    tour.look("InTown");
    game.click("menuButton");
    tour.look("InTown-menu");
    game.click("moveButton");
    tapPlot(game, "F0");
    tour.look("InTown-move");
    // Pressed a second time to leave the move mode.
    openMenuEntry(game, "moveButton");

    game.click("friendButton");
    game.awaitScreen("fritown");
    game.wait(0.25);
    tour.look("InFriTown");
    game.click("homeButton");
    game.awaitScreen("town");
});

} // namespace
} // namespace mirrowen::test
