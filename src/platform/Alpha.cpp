/*
 * Converts pictures between straight and premultiplied colour in place, and makes half-size copies
 * of premultiplied ones. Halving expects premultiplied input and returns the same kind. Going
 * there and back is not exact, since 8-bit rounding loses colour in faint pixels.
 */
#include "platform/Alpha.h"

#include "platform/Bitmap.h"

#include <SDL_surface.h>

#include <algorithm>
#include <bit>

namespace mirrowen {

void premultiplyAlpha(Bitmap& picture)
{
    // SDL does this for ARGB words only. Ours are ABGR words, and the three colours are all treated alike.
    static_assert(std::endian::native == std::endian::little);
    const int pitch = picture.width() * static_cast<int>(sizeof(Bitmap::Pixel));
    SDL_PremultiplyAlpha(picture.width(), picture.height(), SDL_PIXELFORMAT_ARGB8888, picture.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture.data(), pitch);
}

void straightenAlpha(Bitmap& picture)
{
    constexpr int kFull = 255;
    Bitmap::Pixel* const end = picture.data() + static_cast<std::size_t>(picture.width()) * picture.height();
    for (Bitmap::Pixel* pixel = picture.data(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        // Zero alpha would divide by zero, and full alpha leaves the colours as they are.
        if (alpha == 0 || alpha == kFull)
            continue;
        // Adding alpha / 2 rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. The cap
        // holds a colour above its alpha at 255 instead of letting it wrap.
        for (std::uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b})
            *channel = static_cast<std::uint8_t>(std::min(kFull, (*channel * kFull + alpha / 2) / alpha));
    }
}

Bitmap halvedPremultiplied(const Bitmap& picture)
{
    // An odd last row or column is dropped, so 5 wide becomes 2, but a side of 1 stays 1.
    Bitmap half(std::max(picture.width() / 2, 1), std::max(picture.height() / 2, 1));
    const int lastColumn = picture.width() - 1;
    const int lastRow = picture.height() - 1;
    for (int y = 0; y < half.height(); ++y) {
        const Bitmap::Pixel* upper = &picture.at(0, std::min(2 * y, lastRow));
        // The clamp matters for a picture one pixel high, whose only row is then read twice.
        const Bitmap::Pixel* lower = &picture.at(0, std::min(2 * y + 1, lastRow));
        Bitmap::Pixel* out = &half.at(0, y);
        for (int x = 0; x < half.width(); ++x) {
            const int left = std::min(2 * x, lastColumn);
            const int right = std::min(2 * x + 1, lastColumn);
            // Plain means are right because the colours carry their alpha: one opaque red pixel
            // among three clear ones gives red 64 at alpha 64, still full red once straightened.
            const auto mean = [&](std::uint8_t Bitmap::Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            out[x] = {mean(&Bitmap::Pixel::r), mean(&Bitmap::Pixel::g), mean(&Bitmap::Pixel::b),
                      mean(&Bitmap::Pixel::a)};
        }
    }
    return half;
}

} // namespace mirrowen
