#include "game/ui/TutorialSp.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

// This account is past the tutorial, so the leg asks for the first two steps, which change nothing, and breaks off.
const Tour::Leg kLeg("tutorial", [](Tour& tour, Driver& game) {
    game.game().showTutorial("tuto_start_1");
    game.wait(1);
    tour.look("TopMsgPop");

    game.tap(kStageCentre);
    game.wait(1.5);
    tour.look("TutorialSp");

    game.game().getCustomPopup<TutorialSp>().hide();
    game.game().hideTopMsg();
    game.wait(0.5);
});

} // namespace
} // namespace mirrowen::test
