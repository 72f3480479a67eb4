/*
 * Three legs over the town's popups: the information on plots in different states, a park walk
 * from start to finish, and the town level with its celebration.
 */
#include "game/main/Const.h"
#include "game/main/Tr.h"
#include "support/Tour.h"
#include "support/TownPlay.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kBuildings("buildings", [](Tour& tour, Driver& game) {
    tapPlot(game, "F1");
    tour.look("PopTownInfo");
    game.click("rightArrow");
    game.click("carePanelTab");
    tour.look("PopTownInfo-care");
    game.click("closeButton");

    // The first entry names std::pair so that the list's type can be deduced; the plain braces
    // after it then take that type. Its members are const char pointers, hence the std::string in
    // the look's name.
    for (const auto& [plot, state] : {std::pair{"F4", "empty"}, {"E0", "mill"}, {"D0", "decoration"}}) {
        tapPlot(game, plot);
        tour.look(std::string("PopTownInfo-") + state);
        game.click("closeButton");
    }
});

const Tour::Leg kPark("park", [](Tour& tour, Driver& game) {
    tapPlot(game, "P0");
    game.click("parkBox1");
    tour.look("PopPark");
    game.click("startButton");
    game.wait(1);
    tour.look("PopPark-walking");
    // Skips ahead instead of waiting the walk out; the short wait then lets the popup show its
    // end.
    game.skip(180);
    game.wait(1);
    tour.look("PopPark-finished");
    game.click("parkWalker");
    game.click("messageOk");
    game.click("closeButton");
});

// The celebration is opened directly, so that later legs find the town at its level.
const Tour::Leg kLevel("townLevel", [](Tour& tour, Driver& game) {
    game.click("townLevelButton");
    tour.look("PopTownLv");
    game.click("closeButton");

    game.game().showCustomPopup(Const::POPUP_TOWNUP);
    game.wait(1.5);
    tour.look("PopTownUp");
    game.click("townUpOk");
    if (game.find("alert")) // the rating prompt comes by chance
        game.click(tr("아니오", "NO", "NO"));
    // Waited out so that the toast does not show in later looks.
    game.await("the quest's toast to go", [&] { return !game.isOpen("TopRewardPop"); });
});

} // namespace
} // namespace mirrowen::test
