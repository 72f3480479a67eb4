/*
 * Goes through the animal popup cage by cage, with looks at its storage, an empty cage and the
 * items, and closes it only at the end.
 */
#include "support/Driver.h"
#include "support/Tour.h"
#include "support/TownPlay.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("manage", [](Tour& tour, Driver& game) {
    openMenuEntry(game, "animalsButton");
    game.click("cageButton0");
    tour.look("PopAnimalInfo");
    game.click("gridBox0");
    game.click("orderButton");
    tour.look("PopAnimalInfo-storage");
    game.click("orderButton");
    game.click("cageButton4");
    // Drags 300 up the stage, from 780 to 480, and then gives the movement time to settle.
    game.drag({240, 780}, {240, 480}, 1);
    game.wait(1.5);
    tour.look("PopAnimalInfo-empty");

    game.click("cageButton1");
    game.click("itemTab");
    game.click("gridBox1");
    tour.look("PopAnimalInfo-items");
    game.click("cageButton2");
    game.click("gridBox3");
    tour.look("PopAnimalInfo-forest");
    // Has to come before the click on cage 8.
    game.click("laterCagesButton");
    game.click("cageButton8");
    tour.look("PopAnimalInfo-sea");
    game.click("closeButton");
});

} // namespace
} // namespace mirrowen::test
