/*
 * Plays one full round through the screens and measures the stage once it is quiet, so that
 * figures taken after different rounds can be compared.
 */
#include "support/Rounds.h"

#include "game/gameManager/tables/OutingRules.h"
#include "support/CageVisit.h"
#include "support/ContestPlay.h"

namespace mirrowen::test {

namespace {

constexpr double kSettleTime = 5;
const std::vector<Entrant> kTeam = {{"ASL01", 74}, {"ACH04", 70}, {"ASS01", 63}}; // the longest rest first

} // namespace

void playRound(Driver& game)
{
    enterCage(game, 1);
    game.wait(1);
    game.tap("backButton");
    // The contest is entered from the town, so the way back from the cage has to be over first.
    game.awaitScreen(ScreenKey::kTown);

    enterContest(game, ContestType::Slam, kTeam);
    startContest(game);
    awaitResult(game);
    leaveResult(game);
    // The first of the team rests longest, so skipping its rest, that of level 74, covers the
    // other two as well.
    game.skip(static_cast<double>(OutingRules::contestRestSeconds(kTeam.front().lv)));
}

StageDriver::Stats settledStats(Driver& game)
{
    game.wait(kSettleTime);
    return game.stats();
}

} // namespace mirrowen::test
