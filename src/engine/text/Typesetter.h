// Turns coloured runs into a Pango layout in the game's faces. All text is shaped at one size and without hinted
// metrics, so that its lines break in the same places at every font size and in every window.
#pragma once

#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

#include <pango/pango.h>

#include <memory>

namespace mirrowen {

using PangoLayoutPtr = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The font size of every layout, in Pango's units.
inline constexpr int kTypesetEm = 64 * PANGO_SCALE;

PangoLayoutPtr typeset(const std::vector<TextRun>& runs, const TextStyle& style);

// The colour that markup gave a run of such a layout.
std::optional<Color> markedColor(const PangoGlyphItem& run);

} // namespace mirrowen
