/*
 * Plays the evolution and item upgrade popups by clicking named controls, then hands back the
 * game's own record for what was opened, so a test can compare it with the screen. openItems has
 * to run before openUpgrade, which reads the item grid that it leaves open and sorted.
 */
#include "support/GrowthPlay.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/main/Const.h"
#include "game/objects/ItemBoxS.h"
#include "support/CageVisit.h"
#include "support/TownPlay.h"

#include <fmt/core.h>

namespace mirrowen::test {

AnimalPtr openEvolution(Driver& game, std::string_view code)
{
    game.tap(bringForward(game, code));
    game.click("cageEvolveButton");
    return cageAnimal(code).getAnimalData();
}

void openItems(Driver& game)
{
    openMenuEntry(game, "animalsButton");
    game.click("itemTab");
    game.click("orderButton");
    game.click(Const::ORDER_GRADE_DN);
}

ItemPtr openUpgrade(Driver& game, int gradeNum)
{
    constexpr int kInView = 10;
    for (int index = 0; index < kInView; ++index) {
        const std::string name = fmt::format("gridBox{}", index);
        // An empty box gives a null item and is passed over. A node of that name that is no
        // ItemBoxS makes the cast throw std::bad_cast.
        ItemPtr item = dynamic_cast<ItemBoxS&>(*game.find(name)).getItemData();
        if (item && item->gradeNum == gradeNum && !AnimalMgr::getInstance().chkEqpItem(item)) {
            game.click(name);
            game.click("upgradeItemButton");
            return item;
        }
    }
    throw std::runtime_error("no such item is in view");
}

} // namespace mirrowen::test
