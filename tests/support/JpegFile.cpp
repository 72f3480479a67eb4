/*
 * Wraps the bitmap's pixels in an SDL surface, lets SDL_image write the JPEG into a string sized
 * beforehand, and cuts the string to what was written.
 */
#include "support/JpegFile.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace mirrowen::test {

namespace {

// A JPEG of any quality is smaller than its pixels, but for its headers.
constexpr std::size_t kHeaderRoom = 64 << 10;

} // namespace

std::string encodeJpeg(const Bitmap& bitmap, int quality)
{
    // The surface borrows the bitmap's pixels without copying them, and encoding only reads them,
    // hence the const_cast.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.data()), bitmap.width(), bitmap.height(),
                                           32, bitmap.width() * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // A memory stream cannot grow, so the room is made first: 100 x 50 pixels of four bytes get
    // 20000 + 65536 bytes. The string must not reallocate while the stream points into it.
    std::string bytes(bitmap.width() * bitmap.height() * sizeof(Bitmap::Pixel) + kHeaderRoom, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // SDL_FALSE leaves the stream open, as its position is still needed below and its unique_ptr
    // closes it.
    if (!surface || !out || IMG_SaveJPG_RW(surface.get(), out.get(), SDL_FALSE, quality) != 0)
        throw std::runtime_error("the picture could not be encoded");
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return bytes;
}

} // namespace mirrowen::test
