/*
 * Takes a test into a cage and arranges the animals there, partly by touches and partly by setting
 * the managers' state directly. The animal helpers look only among the sprites that AnimalMgr
 * holds at that moment, so a cage has to be on show before they are called.
 */
#include "support/CageVisit.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "support/TownPlay.h"

namespace mirrowen::test {

void enterCage(Driver& game, int number)
{
    tapPlot(game, "F" + std::to_string(number));
    game.click("careButton");
    game.awaitScreen(ScreenKey::kFarm);
}

void switchToCage(Driver& game, int number)
{
    auto& town = TownMgr::getInstance();
    town.nowFarm = town.getFarmDataAll().at(number);
    game.game().changeScreen(game.state().screen, ScreenKey::kFarm);
    // From one cage to another the screen key is kFarm before and after, so awaitScreen() alone
    // could return before the change has begun.
    game.wait(1);
    game.awaitScreen(ScreenKey::kFarm);
}

AnimalAni& cageAnimal(std::string_view code)
{
    for (const auto& sprite : AnimalMgr::getInstance().getFarmAnimalAni())
        if (sprite->getAnimalData()->code == code)
            return *AnimalAni::of(sprite);
    throw std::runtime_error("no " + std::string(code) + " is in the cage");
}

Point bringForward(Driver& game, std::string_view code)
{
    const Rect floor = FarmRules::ROOM_RECT;
    AnimalAni& animal = cageAnimal(code);
    // This loop moves the wanted animal to the back too, so its own place at the front has to be
    // set afterwards.
    for (const auto& other : AnimalMgr::getInstance().getFarmAnimalAni())
        AnimalAni::of(other)->setY(floor.y);
    animal.setPosition(floor.centre().x, floor.bottom());
    game.waitFrames(10); // until the next depth sort
    return animal.position() + Point{0, -35};
}

void catchFeverAngel(Driver& game)
{
    FarmSpMgr::getInstance().initFeverAngel();
    game.wait(2);
    game.awaitControl("feverAngel");
    game.tap("feverAngel");
}

} // namespace mirrowen::test
