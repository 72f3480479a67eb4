/*
 * Turns file bytes into the profile photo by decoding, cropping, scaling and laying the result
 * over white. A picture of 800 x 600 is cut to its middle 600 x 600, scaled to 72 x 72 and trimmed
 * by 6 pixels on each side.
 */
#include "game/util/ProfilePhoto.h"

#include <algorithm>
#include <span>

namespace mirrowen {

namespace {

constexpr int kScaledSide = 72;
constexpr int kPhotoSide = 60;
constexpr int kFull = 255;

Bitmap middleSquare(const Bitmap& picture, int side)
{
    return picture.cropped((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

Bitmap::Pixel overWhite(Bitmap::Pixel pixel)
{
    const auto blend = [&](int channel) {
        // Fades the distance from white by the alpha: a black channel gives 255 at alpha 0, 127 at
        // 128 and 0 at 255.
        return static_cast<std::uint8_t>(kFull - (kFull - channel) * pixel.a / kFull);
    };
    return {blend(pixel.r), blend(pixel.g), blend(pixel.b), kFull};
}

} // namespace

std::optional<Bitmap> makeProfilePhoto(std::string_view fileBytes)
{
    const auto picture = Bitmap::decodeUpright(fileBytes);
    if (!picture)
        return std::nullopt;

    // The long side is trimmed first: scaled whole, a thin strip would grow to hundreds of megabytes.
    const Bitmap square = middleSquare(*picture, std::min(picture->width(), picture->height()));
    Bitmap photo = middleSquare(square.resized(kScaledSide, kScaledSide), kPhotoSide);
    for (Bitmap::Pixel& pixel : std::span(photo.data(), kPhotoSide * kPhotoSide))
        pixel = overWhite(pixel);
    return photo;
}

} // namespace mirrowen
