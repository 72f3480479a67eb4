/*
 * Takes a contest from the empty entry popup through its shop and entrants to the result, whose
 * outcome the leg declares instead of playing for it.
 */
#include "support/ContestPlay.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("contest", [](Tour& tour, Driver& game) {
    openContestEntry(game);
    tour.look("PopContest-empty");
    game.click("powerShopButton");
    tour.look("PopContestShop");
    game.click("closeButton");
    applyEntrant(game, {"ACS01", 14});
    applyEntrant(game, {"ACL03", 18});
    game.tap(contestBoxOf(game, {"ASH01", 28}));
    tour.look("PopContest");

    game.tap("startButton");
    game.awaitScreen(ScreenKey::kContest);
    tour.look("InContest");
    declareOutcome(game, {.places = {1, 3, 2}, .score = 4200, .gold = 130, .ruby = 2});
    game.awaitControl("resultOk");
    // The result's button can be there while toasts are still open, so the look waits for those
    // too.
    game.await(
        "the toasts", [&] { return !game.isOpen("TopRewardPop"); }, 60);
    tour.look("PopResult");
    leaveResult(game);
});

} // namespace
} // namespace mirrowen::test
