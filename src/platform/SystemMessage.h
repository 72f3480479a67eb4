// A message in the desktop's own box, for what the player must hear before the game has a window.
#pragma once

#include <string_view>

namespace mirrowen {

// Waits until the player closes it. Where there is no desktop to show it on, it answers false without waiting.
bool showSystemMessage(std::string_view title, std::string_view text);

} // namespace mirrowen
