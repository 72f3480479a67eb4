#include "game/objects/TextStyles.h"

#include "game/main/MainConfig.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double kJapaneseReduction = 2;
constexpr double kOutlinePerPoint = 0.11;
constexpr double kThinnestOutline = 1.5;

} // namespace

TextStyle bodyText(double size, Color color, Anchor align)
{
    if (MainConfig::LANG == Lang::Ja)
        return {.size = size - kJapaneseReduction, .color = color, .align = align, .font = TextStyle::Font::Default};
    return {.size = size, .color = color, .align = align};
}

TextStyle boldText(double size, Color color, Anchor align)
{
    TextStyle style = bodyText(size, color, align);
    style.bold = true;
    return style;
}

TextStyle outlinedText(double size, Color color, Anchor align)
{
    TextStyle style = boldText(size, color, align);
    style.outline = {kInk, std::max(kThinnestOutline, size * kOutlinePerPoint)};
    return style;
}

TextStyle onOneLine(TextStyle style)
{
    style.wrap = false;
    return style;
}

TextStyle withMarkup(TextStyle style)
{
    style.markup = true;
    return style;
}

std::string inColor(std::string_view color, std::string_view text)
{
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

} // namespace mirrowen
