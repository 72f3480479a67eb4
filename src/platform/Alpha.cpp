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
        if (alpha == 0 || alpha == kFull)
            continue;
        for (std::uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b})
            *channel = static_cast<std::uint8_t>(std::min(kFull, (*channel * kFull + alpha / 2) / alpha));
    }
}

} // namespace mirrowen
