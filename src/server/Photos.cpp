/*
 * Names, checks and draws profile photos, keeping no state between calls. An upload has its first
 * bytes compared, is decoded and then encoded again. A neighbour's face is painted from rounded
 * boxes, laid one over another by fill(), and encoded the same way.
 */
#include "server/Photos.h"

#include "platform/Bitmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace mirrowen::server {
namespace {

using Colour = Bitmap::Pixel;
using namespace std::string_view_literals;

// The same 60 appears as 0x3c, for width and height, in kPhotoStart; the two must change together.
constexpr int kPhotoSize = 60;
constexpr int kPhotoFolders = 1000;

// The PNG signature and the start of a header that says 60 x 60: checked first, so nothing larger is ever unpacked.
constexpr std::string_view kPhotoStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x3c\0\0\0\x3c"sv;

constexpr Colour kOutline{84, 49, 24, 255};
constexpr std::array<Colour, 6> kBackdrops{{{255, 205, 130, 255},
                                            {170, 222, 140, 255},
                                            {150, 208, 245, 255},
                                            {250, 176, 190, 255},
                                            {200, 180, 240, 255},
                                            {140, 220, 205, 255}}};
constexpr std::array<Colour, 5> kMetals{
    {{255, 248, 230, 255}, {214, 224, 235, 255}, {255, 226, 150, 255}, {240, 200, 175, 255}, {215, 240, 225, 255}}};
constexpr Colour kLamp{240, 95, 85, 255};

// Half sizes equal to the radius make a circle, as for the lamp.
struct RoundedBox {
    double centreX;
    double centreY;
    double halfWidth;
    double halfHeight;
    double radius;
};

// Measures how far each pixel's centre lies from the box shrunk by its radius, and blends over one
// pixel at the edge. For the lamp, pixel (32, 9) is 2.5 and 0.5 away, a distance of 2.55, so its
// cover is 3 + 0.5 - 2.55 = 0.95.
void fill(Bitmap& picture, RoundedBox box, Colour colour, double grownBy = 0)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double beyondX = std::max(std::abs(x + 0.5 - box.centreX) - box.halfWidth + box.radius, 0.0);
            const double beyondY = std::max(std::abs(y + 0.5 - box.centreY) - box.halfHeight + box.radius, 0.0);
            const double cover = std::clamp(box.radius + grownBy + 0.5 - std::hypot(beyondX, beyondY), 0.0, 1.0);
            const auto mix = [cover](int under, int over) { return std::uint8_t(under + (over - under) * cover); };
            Colour& pixel = picture.at(x, y);
            pixel = {mix(pixel.r, colour.r), mix(pixel.g, colour.g), mix(pixel.b, colour.b), colour.a};
        }
    }
}

void fillOutlined(Bitmap& picture, RoundedBox box, Colour colour)
{
    // The larger shape goes first; the second covers its middle and leaves a rim of two pixels.
    fill(picture, box, kOutline, 2);
    fill(picture, box, colour);
}

} // namespace

std::string photoPath(int custno)
{
    // Account 12345 is at "/game/mirwo/profile/345/12345.img".
    return fmt::format("/game/mirwo/profile/{}/{}.img", custno % kPhotoFolders, custno);
}

std::optional<std::string> cleanPhoto(std::string_view png)
{
    const std::optional<Bitmap> picture = png.starts_with(kPhotoStart) ? Bitmap::decode(png) : std::nullopt;
    return picture ? std::optional(picture->encodePng()) : std::nullopt;
}

// Five and six share no factor, so thirty numbers in a row give thirty different pairs: 101 takes
// metal 1 and backdrop 5.
std::string neighbourPhoto(int custno)
{
    // Six backdrops and five metals make thirty different faces.
    const Colour metal = kMetals[custno % kMetals.size()];
    Bitmap face(kPhotoSize, kPhotoSize);
    std::fill_n(face.data(), kPhotoSize * kPhotoSize, kBackdrops[custno % kBackdrops.size()]);
    // Painted from back to front: the head hides the foot of the aerial and the middle of the
    // ears' bar, which shows for a few pixels on either side.
    fill(face, {30, 16, 1, 5, 1}, kOutline);        // aerial
    fillOutlined(face, {30, 9, 3, 3, 3}, kLamp);    // its lamp
    fillOutlined(face, {30, 36, 23, 4, 2}, kLamp);  // ears
    fillOutlined(face, {30, 36, 18, 15, 8}, metal); // head
    fill(face, {22, 33, 2.5, 3.5, 2.5}, kOutline);  // eyes
    fill(face, {38, 33, 2.5, 3.5, 2.5}, kOutline);
    fill(face, {30, 43, 5, 1.2, 1.2}, kOutline); // mouth
    return face.encodePng();
}

} // namespace mirrowen::server
