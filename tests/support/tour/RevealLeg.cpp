/*
 * Opens the reveal popup twice, for two animals and then for two items, and looks at the opening
 * and at each card.
 */
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Game.h"
#include "game/ui/PopNewInfo.h"
#include "support/Driver.h"
#include "support/Tour.h"

#include <algorithm>

namespace mirrowen::test {
namespace {

constexpr double kUntilThirdHop = 0.74;

// Each click on the button moves the reveal on, so the calls must follow the order of the list
// that was shown.
void lookAtCard(Tour& tour, Driver& game, std::string_view name)
{
    game.awaitControl("revealOk");
    game.wait(0.6);
    tour.look(name);
    game.click("revealOk");
}

// Draws give what they like, so the cards of each grade are of what the account has.
const Tour::Leg kLeg("reveal", [](Tour& tour, Driver& game) {
    AnimalList animals = AnimalMgr::getInstance().getFarmAnimalData(AnimalData::kStorage);
    // Afterwards the front has the lowest grade and the back the highest. The storage must hold an
    // animal; with just one, both cards show it.
    std::ranges::sort(animals, {}, &AnimalData::gradeNum);
    game.game().showCustomPopup(RevealKey::NEW_ANIMAL_GOLD2, AnimalList{animals.front(), animals.back()});
    game.wait(kUntilThirdHop);
    tour.look("PopNewInfo-box");
    lookAtCard(tour, game, "PopNewInfo");
    lookAtCard(tour, game, "PopNewInfo-rare");

    const ItemList& items = ItemMgr::getInstance().getItemDataAll();
    // Gives the first item of the grade, so the list must hold one of grade 4 and one of grade 5.
    const auto ofGrade = [&](int grade) { return *std::ranges::find(items, grade, &ItemData::gradeNum); };
    game.game().showCustomPopup(RevealKey::NEW_ITEM_RUBY1, ItemList{ofGrade(4), ofGrade(5)});
    game.wait(kUntilThirdHop);
    tour.look("PopNewInfo-chest");
    lookAtCard(tour, game, "PopNewInfo-SS");
    lookAtCard(tour, game, "PopNewInfo-SSS");
});

} // namespace
} // namespace mirrowen::test
