// Turns words into SVG path data, so that lettering is measured exactly and painted like any other outline.
// NanumSquareRound Bold writes Korean and Latin; MotoyaLMaru, thickened to match, writes Japanese.
#pragma once

#include <string>
#include <string_view>

namespace mirrowen::bake {

struct LetteringStyle {
    double size = 0;
    double anchor = 0.5; // the share of each line that lies left of x = 0
    double weight = 0;   // extra thickness, in hundredths of the size
};

// A backslash and "n" start a new line. The block is centred on y = 0. A missing glyph throws ValueError.
std::string letteringPath(std::string_view text, const LetteringStyle& style);

// The width of the longest line.
double letteringWidth(std::string_view text, double size);

} // namespace mirrowen::bake
