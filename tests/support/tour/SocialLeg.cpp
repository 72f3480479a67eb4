/*
 * Three legs, for the ranking and like boards, for the settings with the data code popup, and for
 * the help, which is opened first from the settings and then topic by topic.
 */
#include "game/main/Const.h"
#include "game/ui/PopDataCode.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kBoards("boards", [](Tour& tour, Driver& game) {
    game.click("rankButton");
    tour.look("PopRank");
    game.click("runRankButton");
    game.click("totalTab");
    tour.look("PopRank-total");
    game.click("okButton");

    game.click("likeButton");
    tour.look("PopLike");
    game.click("likeRankingTab");
    game.click("idBox");
    game.type("88888888");
    tour.look("PopLike-ranking");
    game.click("closeButton");
});

// Closing an issued code logs out, and a code is only typed on a device without an account: the leg looks and leaves.
const Tour::Leg kSettings("settings", [](Tour& tour, Driver& game) {
    game.click("settingsButton");
    game.click("musicSwitch");
    tour.look("PopSetup");
    // The second click puts the switch back, so the tour leaves the music as it found it.
    game.click("musicSwitch");

    game.click("transferButton");
    game.click("messageOk");
    tour.look("PopDataCode");
    auto& code = game.game().getCustomPopup<PopDataCode>();
    code.init(PopDataCode::Mode::InputCode);
    tour.look("PopDataCode-input");
    // Hidden by a call, so that the click after it is left for the settings.
    code.hide();
    game.click("closeButton");
});

const Tour::Leg kHelp("help", [](Tour& tour, Driver& game) {
    game.click("settingsButton");
    game.click("helpButton");
    tour.look("PopHelp");
    game.click("closeButton");
    // The topic is a std::string so that the name can be joined with +, as in "PopHelp-evol"; two
    // literals could not be added.
    for (const std::string topic : {"anicage", "evol", "like"}) {
        game.game().showCustomPopup(Const::POPUP_HELP, topic);
        game.wait(1);
        tour.look("PopHelp-" + topic);
        game.click("closeButton");
    }
});

} // namespace
} // namespace mirrowen::test
