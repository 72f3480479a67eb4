#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/ui/PopMsg.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

// Chance and the server decide when most of these come, so the leg asks for them itself.
const Tour::Leg kLeg("ads", [](Tour& tour, Driver& game) {
    // Waits for the closing control and then half a second more, so the look comes once the screen
    // is up and the click has something to hit.
    const auto lookAndClose = [&](std::string_view name, std::string_view control) {
        game.awaitControl(control);
        game.wait(0.5);
        tour.look(name);
        game.click(control);
    };

    game.back();
    lookAndClose("PopExit", "exitCancel");

    AdMgr::getInstance().showFullBanner(1);
    lookAndClose("StandInScreen-interstitial", "standInOk");

    PopMsg::getInstance().init("ready_video_h");
    game.click("messageOk");
    game.wait(2);
    tour.look("StandInScreen-video");
    lookAndClose("StandInScreen-videoEnded", "standInOk");
    game.click("messageOk");

    OfferwallMgr::getInstance().showTNK();
    lookAndClose("StandInScreen-offerwall", "standInOk");

    SaveMgr::getInstance().shareImage(Bitmap(8, 8), "Mirrowen");
    lookAndClose("StandInScreen-share", "standInOk");
    // The toast outlives the share screen, so the leg waits it out to keep it from later looks.
    game.await("the toast to go", [&] { return !game.find("toast"); });
});

} // namespace
} // namespace mirrowen::test
