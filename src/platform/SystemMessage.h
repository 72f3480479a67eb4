// A message in the desktop's own box, for what the player must hear before the game has a window.
#pragma once

#include <string>
#include <string_view>

namespace mirrowen {

// Waits until the player closes it. Where there is no desktop to show it on, it answers false without waiting. The
// text is wrapped first, as the desktop's box would otherwise lay each paragraph on one line, past the screen's edge.
bool showSystemMessage(std::string_view title, std::string_view text);

// Breaks each line of the text into lines of at most `columns`, counting a Korean or Japanese character as two: at a
// blank, after a "/" of a path, between two Japanese characters unless the second is one that a line never begins
// with, such as "、" (Korean breaks only at blanks, as Latin does), or else where the line is full. A character wider
// than the line, or any at all for a width of 0 or less, has a line of its own, so every character is kept, in order.
std::string wrapForBox(std::string_view text, int columns);

} // namespace mirrowen
