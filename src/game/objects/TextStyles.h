// The game's few ways of setting text. Sizes are those for Korean and English; Japanese takes the device's own font,
// two points smaller.
#pragma once

#include "engine/text/TextStyle.h"

#include <string>
#include <string_view>

namespace mirrowen {

inline constexpr Color kInk = 0x5b3a29; // the brown of every outline in the art

// Plain text on a light panel.
TextStyle bodyText(double size, Color color = kInk, Anchor align = Anchor::Centre);
TextStyle boldText(double size, Color color = kInk, Anchor align = Anchor::Centre);

// Bold and outlined, to be read over anything.
TextStyle outlinedText(double size, Color color = kWhite, Anchor align = Anchor::Centre);

// The same style for a name: it shrinks rather than break into two lines.
TextStyle onOneLine(TextStyle style);

// The same style, reading <font color> tags.
TextStyle withMarkup(TextStyle style);

// The text in such a tag. The colour is "#rrggbb".
std::string inColor(std::string_view color, std::string_view text);

} // namespace mirrowen
