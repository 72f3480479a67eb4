/*
 * Tests a text's first telling character and copies pictures of the stage or parts of them.
 * StageCapture() draws the whole stage, makes it opaque and leaves any smaller area to cutOut().
 */
#include "game/util/QorUtil.h"

#include "engine/Engine.h"
#include "engine/display/Node.h"

#include <span>

namespace mirrowen {

namespace {

constexpr Bitmap::Pixel kWhitePixel{255, 255, 255, 255};

// Plain ranges keep out every byte of a longer UTF-8 character, whether char is signed or not.
bool isAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A syllable or a compatibility jamo. Each is three bytes of UTF-8, whose byte order is the order of the characters.
bool startsWithHangul(std::string_view text)
{
    const std::string_view first = text.substr(0, 3);
    // The size test comes first, as a shorter rest cannot be one of these characters.
    return first.size() == 3 && ((first >= "\uac00" && first <= "\ud7a3") || (first >= "\u3131" && first <= "\u318e"));
}

// As the window shows it: over black.
void makeOpaque(Bitmap& picture)
{
    for (auto& pixel : std::span(picture.data(), static_cast<std::size_t>(picture.width()) * picture.height())) {
        if (pixel.a == 255)
            continue;
        // The product is divided last, so 200 at alpha 128 becomes 100.
        const auto dimmed = [alpha = pixel.a](int channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
        pixel = {dimmed(pixel.r), dimmed(pixel.g), dimmed(pixel.b), 255};
    }
}

} // namespace

QorUtil::Letters QorUtil::h_check(std::string_view text)
{
    const auto decider = std::ranges::find_if_not(text, isAlphanumeric);
    // An empty text also ends here. In "ab 가" the space decides, so the answer is Other, while
    // "ab가" is Hangul.
    if (decider == text.end())
        return Letters::Alphanumeric;
    return startsWithHangul({decider, text.end()}) ? Letters::Hangul : Letters::Other;
}

Bitmap QorUtil::StageCapture(const Rect& area)
{
    Bitmap stage = engine().capture(engine().stage(), kStageRect, 1);
    makeOpaque(stage);
    return area == kStageRect ? stage : cutOut(stage, area);
}

Bitmap QorUtil::cutOut(const Bitmap& picture, const Rect& area)
{
    // Fractions are dropped, so a width of 10.7 gives 10 columns.
    Bitmap part(static_cast<int>(area.width), static_cast<int>(area.height));
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const int fromX = static_cast<int>(area.x) + x;
            const int fromY = static_cast<int>(area.y) + y;
            const bool inside = fromX >= 0 && fromX < picture.width() && fromY >= 0 && fromY < picture.height();
            part.at(x, y) = inside ? picture.at(fromX, fromY) : kWhitePixel;
        }
    }
    return part;
}

} // namespace mirrowen
