// The loop that a player goes round again and again: the town, a cage, and a contest played out to its result.
#pragma once

#include "support/Driver.h"

namespace mirrowen::test {

// From the developed account's town, with nothing open, back to it. The team's rest is skipped at the end.
void playRound(Driver& game);

// The figures of a settled town: its bubbles have risen and its tweens have run out.
StageDriver::Stats settledStats(Driver& game);

} // namespace mirrowen::test
