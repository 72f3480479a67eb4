// Bitmap's way from PNG and JPEG files, and to PNG files.
#include "platform/Bitmap.h"

#include <SDL_image.h>
#include <libexif/exif-data.h>
#include <png.h>

#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace mirrowen {

namespace {

using namespace std::string_view_literals;

// Room for any phone's photo, at no more than 256 MB decoded.
constexpr std::uint64_t kMaxSide = 16'384;
constexpr std::uint64_t kMaxPixels = 64 << 20;

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;
constexpr auto kExifStart = "Exif\0\0"sv;
constexpr unsigned kExifMarker = 0xe1;
constexpr unsigned kScanMarker = 0xda;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    const char* type;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::string_view exif;

    bool sane() const
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }
};

// 0 beyond the end of the data.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length)
{
    std::uint32_t value = 0;
    if (offset + length <= bytes.size())
        for (const unsigned char byte : bytes.substr(offset, length))
            value = value << 8 | byte;
    return value;
}

bool isFrameMarker(unsigned marker)
{
    return (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments up to the first scan.
std::optional<Header> readJpegHeader(std::string_view bytes)
{
    Header header{"JPG"};
    std::size_t at = kJpegStart.size();
    while (bigEndian(bytes, at, 1) == 0xff) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        if (marker == 0xff) {
            ++at; // padding
            continue;
        }
        // The decoder would fill the rest of a file that was cut short with grey.
        if (marker == kScanMarker)
            return bytes.rfind(kJpegEnd) + 1 > at ? std::optional(header) : std::nullopt;

        // Markers below the frame's and the restart markers have no length: the decoder would read on differently.
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (marker < 0xc0 || (marker >= 0xd0 && marker < kScanMarker) || length < 2)
            break;
        const auto content = bytes.substr(at + 4, length - 2);
        if (isFrameMarker(marker)) {
            header.height = bigEndian(content, 1, 2);
            header.width = bigEndian(content, 3, 2);
        } else if (marker == kExifMarker && content.starts_with(kExifStart) && header.exif.empty()) {
            header.exif = content;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<Header> readHeader(std::string_view bytes)
{
    if (bytes.starts_with(kPngStart))
        return Header{"PNG", bigEndian(bytes, kPngStart.size(), 4), bigEndian(bytes, kPngStart.size() + 4, 4)};
    if (bytes.starts_with(kJpegStart))
        return readJpegHeader(bytes);
    return std::nullopt;
}

// The EXIF orientations that a camera writes as it is held. The mirrored ones count as upright.
constexpr int kUpright = 1;
constexpr int kUpsideDown = 3;
constexpr int kOnLeftSide = 6;
constexpr int kOnRightSide = 8;

int orientationOf(std::string_view exif)
{
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(exif.data()), exif.size()), exif_data_unref);
    const ExifEntry* entry = data ? exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort))
        return kUpright;
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return value == kUpsideDown || value == kOnLeftSide || value == kOnRightSide ? value : kUpright;
}

Bitmap turned(const Bitmap& stored, int orientation)
{
    // Where an upright pixel is found in the stored picture.
    struct Turn {
        bool transposed, fromRight, fromBottom;
    };
    const Turn turn{.transposed = orientation != kUpsideDown,
                    .fromRight = orientation != kOnLeftSide,
                    .fromBottom = orientation != kOnRightSide};

    Bitmap upright =
        turn.transposed ? Bitmap(stored.height(), stored.width()) : Bitmap(stored.width(), stored.height());
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = 0; x < upright.width(); ++x) {
            const int column = turn.transposed ? y : x;
            const int row = turn.transposed ? x : y;
            upright.at(x, y) = stored.at(turn.fromRight ? stored.width() - 1 - column : column,
                                         turn.fromBottom ? stored.height() - 1 - row : row);
        }
    }
    return upright;
}

// SDL_image sets each codec up on its first use and, on every load or save, writes its flags of which are set up, with
// nothing to guard them. Pictures are decoded and encoded on several threads (the textures, the server's photos), so
// the calls into SDL_image take turns; they are few, as PNGs are read without it.
std::mutex sdlImageTurn;

// Runs one of SDL's savers, which only know streams, into a string.
template <class Save>
std::string encode(const Bitmap& bitmap, Save save)
{
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.data()), bitmap.width(), bitmap.height(),
                                           32, bitmap.width() * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const std::scoped_lock turn(sdlImageTurn);
    if (bitmap.width() == 0 || bitmap.height() == 0 || !surface || save(surface.get(), &stream) != 0)
        throw std::runtime_error("the picture could not be encoded");
    return bytes;
}

} // namespace

// Straight into the bitmap's rows: the game's atlases are large, and a second copy of one is felt.
std::optional<Bitmap> Bitmap::decodePng(std::string_view bytes)
{
    png_image reader{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&reader, bytes.data(), bytes.size()))
        return std::nullopt;
    reader.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(reader.width), static_cast<int>(reader.height));
    if (!png_image_finish_read(&reader, nullptr, bitmap.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes)
{
    const auto header = readHeader(bytes);
    if (!header || !header->sane() || bytes.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    if (bytes.starts_with(kPngStart))
        return decodePng(bytes);

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(nullptr, SDL_FreeSurface);
    {
        const std::scoped_lock turn(sdlImageTurn);
        surface.reset(IMG_LoadTyped_RW(stream, SDL_TRUE, header->type));
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    Bitmap bitmap;
    bitmap.width_ = surface->w;
    bitmap.height_ = surface->h;
    bitmap.pixels_.assign(first, first + static_cast<std::size_t>(surface->w) * surface->h);
    return bitmap;
}

std::optional<Bitmap> Bitmap::decodeUpright(std::string_view bytes)
{
    auto bitmap = decode(bytes);
    if (bitmap)
        if (const int orientation = orientationOf(readHeader(bytes)->exif); orientation != kUpright)
            bitmap = turned(*bitmap, orientation);
    return bitmap;
}

std::string Bitmap::encodePng() const
{
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

} // namespace mirrowen
