/*
 * Looks at a cage with two animals in need, at a feeding and at the fever angel before and after
 * eight hits, then returns to town.
 */
#include "game/custom/TutorialSpots.h"
#include "support/CageVisit.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("cage", [](Tour& tour, Driver& game) {
    enterCage(game, 0);
    cageAnimal("ACH01").startNeedAct(AnimalAni::NEED_CLEAN);
    cageAnimal("ABH01").startNeedAct(AnimalAni::NEED_GOLD_TOY);
    tour.look("InFarm");

    game.tap(bringForward(game, "ACH03"));
    // Held down for 1.6 seconds, not tapped.
    game.down(0, spots::kCageAction.centre());
    game.wait(1.6);
    game.up(0);
    tour.look("InFarm-feeding");

    catchFeverAngel(game);
    game.wait(0.8);
    tour.look("FeverObj-title");
    for (int hits = 0; hits < 8; ++hits) {
        game.wait(0.2);
        // The angel is looked up again for every tap, so each lands where it is by then.
        game.tap(game.find("feverAngel")->stageBounds().centre());
    }
    game.wait(0.1);
    tour.look("FeverObj");

    game.awaitControl("backButton");
    game.tap("backButton");
    game.awaitScreen(ScreenKey::kTown);
});

} // namespace
} // namespace mirrowen::test
