/*
 * Drives a contest from the town's menu to its result and back. Once enterContest() has reached
 * the VS panel, a test either plays on with startContest() and awaitResult(), or skips the play
 * with declareOutcome(). Both ways end in leaveResult(), which needs the result popup to be
 * opening or open.
 */
#include "support/ContestPlay.h"

#include "game/gameManager/AnimalData.h"
#include "game/objects/ItemBoxA.h"
#include "game/screens/InContest.h"
#include "game/util/ScrollSprite.h"
#include "support/TownPlay.h"

#include <fmt/core.h>

namespace mirrowen::test {

namespace {

constexpr double kListMiddle = 160; // from its first box

} // namespace

void openContestEntry(Driver& game)
{
    openMenuEntry(game, "contestButton");
    game.awaitControl("startButton");
}

Node& contestBoxOf(Driver& game, const Entrant& entrant)
{
    auto& list = dynamic_cast<ScrollSprite&>(*game.find("contestList"));
    for (const auto& item : list.items()) {
        const AnimalPtr& animal = dynamic_cast<ItemBoxA&>(*item).getAnimalData();
        // A box can be without an animal. Where two animals share kind and level, the first in the
        // list is taken.
        if (animal && animal->code == entrant.kind && animal->lv() == entrant.lv) {
            // The list scrolls between dragMin() and 0. With dragMin() at -200, a box at x 400
            // asks for -240 and gets -200, and the box at 0 asks for 160 and gets 0.
            list.setSpPos(std::min(0.0, std::max(list.dragMin(), kListMiddle - item->x())));
            list.chkRealVisible();
            return *item;
        }
    }
    throw std::runtime_error(fmt::format("no {} of level {} can enter", entrant.kind, entrant.lv));
}

void applyEntrant(Driver& game, const Entrant& entrant)
{
    game.tap(contestBoxOf(game, entrant));
    game.tap("applyButton");
}

void enterContest(Driver& game, ContestType kind, const std::vector<Entrant>& lineUp)
{
    openContestEntry(game);
    game.tap(kind == ContestType::Slam ? "slamCard" : "raceCard");
    for (const Entrant& entrant : lineUp)
        applyEntrant(game, entrant);
    game.tap("startButton");
    game.awaitScreen(ScreenKey::kContest);
}

void startContest(Driver& game)
{
    game.tap("vsPanel");
    // The sign has to be seen before its absence counts, or the second wait would end at once,
    // before the sign has come up.
    game.await("the ready sign", [&] { return game.find("A_ready") != nullptr; });
    game.await("the start", [&] { return game.find("A_ready") == nullptr; });
}

ContestSprite& contestGame(const Driver& game)
{
    // The game has to be the screen's first child; the cast throws std::bad_cast if another kind
    // of node stands there.
    return dynamic_cast<ContestSprite&>(*game.game().getScreen<InContest>().children().at(0));
}

void declareOutcome(Driver& game, const ContestOutcome& outcome)
{
    auto& screen = game.game().getScreen<InContest>();
    screen.childByName("vsPanel")->setVisible(false);
    screen.setResultData(outcome);
    screen.saveResult();
}

void awaitResult(Driver& game, double mostSeconds)
{
    // The popup is looked up once and then only its visibility is watched, so it must already be a
    // child of the screen, hidden, when this is called.
    const Node& result = *game.game().getScreen<InContest>().childByName("PopResult");
    game.await(
        "the result", [&] { return result.visible(); }, mostSeconds);
}

void leaveResult(Driver& game)
{
    game.awaitControl("resultOk");
    game.tap("resultOk");
    game.awaitScreen(ScreenKey::kTown);
}

} // namespace mirrowen::test
