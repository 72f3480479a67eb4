// What lives as long as the process and is made when first asked for: the game's managers, the stand-ins, the shared
// clocks. Each such thing, once made, leaves here the way to undo itself. The program never undoes them; a test
// program does after each test, so that the next test finds the process as it was at start.
#pragma once

#include <functional>

namespace mirrowen {

void undoOnProcessReset(std::function<void()> undo);

// Runs what was left, the newest first, and forgets it. What is asked for afterwards is made afresh.
void resetProcessState();

} // namespace mirrowen
