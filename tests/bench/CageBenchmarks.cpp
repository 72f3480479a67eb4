#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "support/CageVisit.h"

namespace mirrowen::test {

// The largest cage with the player's six best animals, and five hits on the angel a second.
void benchmarkFever(Report& report, Driver& game)
{
    constexpr int kLargestCage = 5;
    constexpr std::size_t kPlaces = 6;

    auto& animals = AnimalMgr::getInstance();
    const int cage = TownMgr::getInstance().getFarmDataAll().at(kLargestCage)->idx;
    AnimalList best = animals.getContestAnimalList();
    for (const AnimalPtr& animal : AnimalMgr::setOrder(best, Const::ORDER_LEVEL_DN))
        if (animals.getFarmAnimalData(cage).size() < kPlaces)
            animal->setFarmIdx(cage);

    switchToCage(game, kLargestCage);
    catchFeverAngel(game);
    Node& angel = *game.find("feverAngel");
    const Handle hits = device().scheduler.every(
        angel, 0.2, [&angel] { FarmSpMgr::getInstance().chkFeverAngel(angel.stageBounds().centre()); });
    game.wait(2); // the title has gone, and the lights are on
    measureScene(report, "fever", game);

    hits.cancel();
    game.click("backButton");
    game.awaitScreen(ScreenKey::kTown);
}

} // namespace mirrowen::test
