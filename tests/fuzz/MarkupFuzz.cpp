// Texts with markup: the input's first two bytes choose a style and a box, the rest is the text, which is read, set,
// measured and drawn as a field of the game would.
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzInput.h"

namespace mirrowen::fuzz {
namespace {

constexpr double kWidestBox = 480; // the stage's width
constexpr double kTallestBox = 200;
constexpr double kPixelsPerUnit = 1;

TextStyle styleOf(std::uint8_t bits)
{
    constexpr TextStyle::Fit kFits[] = {TextStyle::Fit::None, TextStyle::Fit::Shrink, TextStyle::Fit::AutoHeight};
    constexpr Anchor kAligns[] = {Anchor::Left, Anchor::Centre, Anchor::BottomRight};
    TextStyle style{.size = 8.0 + (bits & 0x7) * 4, .bold = (bits & 0x8) != 0, .markup = true};
    style.fit = kFits[(bits >> 4) % std::size(kFits)];
    style.align = kAligns[(bits >> 6) % std::size(kAligns)];
    style.wrap = (bits & 0x10) == 0;
    style.font = (bits & 0x20) != 0 ? TextStyle::Font::Default : TextStyle::Font::Verdana;
    if ((bits & 0x40) != 0)
        style.outline = TextStyle::Outline{0x5b3a29, 2};
    return style;
}

} // namespace

void fuzzMarkup(Bytes input)
{
    FuzzInput parts(input);
    const TextStyle style = styleOf(parts.takeByte());
    const std::uint8_t boxBits = parts.takeByte();
    const Size box{kWidestBox * ((boxBits & 0xf) + 1) / 16, kTallestBox * ((boxBits >> 4) + 1) / 16};

    const std::vector<TextRun> runs = parseMarkup(parts.rest());
    std::u32string characters;
    for (const TextRun& run : runs)
        characters += decodeText(encodeUtf8(run.characters));

    const TextLayout layout(runs, box, style);
    layout.bounds();
    layout.overflows();
    layout.caret(characters.size() / 2);
    layout.caret(characters.size() + 1);
    layout.rasterise(kPixelsPerUnit);
}

} // namespace mirrowen::fuzz
