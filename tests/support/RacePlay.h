// The running race on the contest screen, and a player who keeps pressing its buttons.
#pragma once

#include "support/ContestPlay.h"

namespace mirrowen {
class RunRace;
}

namespace mirrowen::test {

RunRace& raceOf(const Driver& game);

// Jumps as often as the button allows, until play has ended or that long has passed.
void raceOn(Driver& game, double mostSeconds = 120);

} // namespace mirrowen::test
