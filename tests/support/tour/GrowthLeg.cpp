/*
 * Two legs, one through an evolution paid in rubies, the other through an item upgrade with three
 * materials. Both look at passing moments of an animation after fixed waits, then await a control
 * before they go on.
 */
#include "game/main/Const.h"
#include "game/views/GameView.h"
#include "support/CageVisit.h"
#include "support/GrowthPlay.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kEvolutionLeg("evolution", [](Tour& tour, Driver& game) {
    enterCage(game, 1);
    openEvolution(game, "ABL01");
    tour.look("PopEvol");
    game.click("evolChoice1");
    tour.look("PopEvol-material");
    game.click("evolChoice0");
    tour.look("PopEvol-rubies");

    game.tap("evolveForRubies");
    game.wait(1.2);
    tour.look("PopEvol-effect");
    game.awaitControl("revealOk");
    game.wait(0.6);
    tour.look("PopNewInfo-evolved");
    game.click("revealOk");
    game.click("backButton");
    game.awaitScreen(ScreenKey::kTown);
});

const Tour::Leg kUpgradeLeg("upgrade", [](Tour& tour, Driver& game) {
    openItems(game);
    openUpgrade(game, 2);
    tour.look("PopUpgrade");
    game.click("orderButton");
    game.click(Const::ORDER_GRADE_DN);
    // The order is set before this, since the materials are picked by number and not by what they
    // are.
    for (const auto* material : {"material0", "material1", "material3"})
        game.click(material);
    tour.look("PopUpgrade-chosen");

    game.tap("upgradeButton");
    game.wait(1.55);
    tour.look("PopUpgrade-trails");
    // Adds to the wait before it: this look comes after 1.55 + 2.4 = 3.95 seconds of waiting since
    // the tap.
    game.wait(2.4);
    tour.look("PopUpgrade-level");
    game.awaitControl("upgradeButton");
    game.click("closeButton");
    game.click("closeButton");
});

} // namespace
} // namespace mirrowen::test
