// Into a contest by touches from the town, and out again through its result.
#pragma once

#include "game/contest/ContestSprite.h"
#include "game/contest/ContestTeams.h"
#include "game/gameManager/RankData.h"
#include "support/Driver.h"

namespace mirrowen::test {

// An animal of the player's by kind and level, such as {"ABH01", 25}: see DevelopedAccount.h.
struct Entrant {
    std::string_view kind;
    int lv;
};

void openContestEntry(Driver& game);

// Scrolls the entry popup's list until the animal's box is in the middle, or as near as it comes.
Node& contestBoxOf(Driver& game, const Entrant& entrant);
void applyEntrant(Driver& game, const Entrant& entrant);

// From the town to the VS panel, with the game at rest behind it.
void enterContest(Driver& game, ContestType kind, const std::vector<Entrant>& lineUp);

// From the VS panel through the ready sign. The game has had start(), and the rest of that one frame.
void startContest(Driver& game);

// The game on the contest screen: dynamic_cast<ContestRun&>(contestGame(game)).
ContestSprite& contestGame(const Driver& game);

// At the VS panel: reports an outcome as if it had been played.
void declareOutcome(Driver& game, const ContestOutcome& outcome);

// Lets the game run until the result is open.
void awaitResult(Driver& game, double mostSeconds = 120);

// Waits for the result's OK, and goes back to the town.
void leaveResult(Driver& game);

} // namespace mirrowen::test
