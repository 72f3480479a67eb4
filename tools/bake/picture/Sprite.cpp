/*
 * Wraps a frame's markup in an SVG document, has librsvg draw it and keeps the trimmed result in
 * the cache. rasterise hands the frames to rasteriseOne in parallel, which looks the document up
 * by its own text and draws it on a miss. Drawn or found, the result passes through the same text
 * entry, so both ways give the same Sprite. untrimmed reverses the trimming by means of the stored
 * ink position.
 */
#include "bake/picture/Sprite.h"

#include "bake/common/Cache.h"
#include "bake/common/Parallel.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <map>
#include <sstream>

namespace mirrowen::bake {

namespace {

// Part of the cache key, so a new librsvg or a higher number here makes old entries miss. Raise
// the number when the drawing or the entry's layout changes.
constexpr std::string_view kVersion = "sprite 1, librsvg " LIBRSVG_VERSION;
constexpr std::string_view kOpaqueVersion = "opaque 1 ";

int pixelsOf(double units, double density)
{
    // Keeps floating-point noise from adding a pixel: 20 units at 1.5 are 30 pixels, even if the
    // product comes out a hair above 30. A true fraction still rounds up, 15.15 to 16.
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<int>(std::ceil(units * density - kRoundingSlack));
}

std::string documentOf(const Frame& frame)
{
    const FrameBox& box = frame.box;
    // The translation applies before the scale, so the pivot stays in units: a pivot of 10 at
    // density 1.5 puts the drawing's origin at pixel 15.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
                       R"svg(<g transform="scale({}) translate({} {})">{}</g></svg>)svg",
                       box.pixelWidth(), box.pixelHeight(), box.density, box.pivotX, box.pivotY, frame.markup);
}

Image render(const Frame& frame, const std::string& document)
{
    const auto surface = makeSurface(frame.box.pixelWidth(), frame.box.pixelHeight());
    const RsvgRectangle viewport{0, 0, 1.0 * frame.box.pixelWidth(), 1.0 * frame.box.pixelHeight()};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), makePainter(surface).get(), &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw std::runtime_error(
            fmt::format("{}: error: {} cannot be drawn: {}", frame.location, frame.name, error->message));
    }
    return Image::fromSurface(surface);
}

// A cache entry is a line with the ink's rectangle, and then its PNG.
std::string toEntry(const Image& image)
{
    const PixelRect ink = image.inkBounds();
    return fmt::format("{} {} {} {}\n{}", ink.x, ink.y, ink.width, ink.height,
                       ink.width > 0 ? image.cropped(ink).toPng() : "");
}

Sprite rasteriseOne(Frame frame, const Cache& cache)
{
    const std::string document = documentOf(frame);
    const std::string inputs = std::string(kVersion) + document;
    const std::string entry = cache.fetch(inputs, [&] { return toEntry(render(frame, document)); });
    // The first newline ends the rectangle. Later ones belong to the PNG, whose signature already
    // holds one.
    const auto lineEnd = entry.find('\n');
    Sprite sprite{.frame = std::move(frame), .key = digest(inputs), .png = entry.substr(lineEnd + 1)};
    std::istringstream(entry.substr(0, lineEnd)) >> sprite.ink.x >> sprite.ink.y >> sprite.ink.width >>
        sprite.ink.height;
    if (!sprite.png.empty()) {
        // A separate entry with its own version, so that a change in how opacity is measured does
        // not force the frames to be drawn again.
        const std::string opaque = cache.fetch(std::string(kOpaqueVersion) + sprite.key, [&] {
            const PixelRect bounds = Image::fromPng(sprite.png).opaqueBounds();
            return fmt::format("{} {} {} {}", bounds.x, bounds.y, bounds.width, bounds.height);
        });
        std::istringstream(opaque) >> sprite.opaque.x >> sprite.opaque.y >> sprite.opaque.width >> sprite.opaque.height;
    }
    return sprite;
}

} // namespace

int FrameBox::pixelWidth() const
{
    return pixelsOf(width, density);
}

int FrameBox::pixelHeight() const
{
    return pixelsOf(height, density);
}

Image Sprite::untrimmed() const
{
    Image image(frame.box.pixelWidth(), frame.box.pixelHeight());
    if (!png.empty())
        image.paste(Image::fromPng(png), ink.x, ink.y);
    return image;
}

std::vector<Sprite> rasterise(std::vector<Frame> frames, const Cache& cache)
{
    // Sized beforehand: each task fills its own slot, which needs no lock and keeps the order of
    // the frames.
    std::vector<Sprite> sprites(frames.size());
    parallelFor(frames.size(),
                [&](std::size_t index) { sprites[index] = rasteriseOne(std::move(frames[index]), cache); });
    return sprites;
}

void requireUniqueNames(std::span<const Sprite> sprites)
{
    // The keys are views of names that the sprites own. emplace leaves an existing entry alone, so
    // the error can point to the first.
    std::map<std::string_view, const Frame*> named;
    for (const auto& sprite : sprites) {
        const Frame& frame = sprite.frame;
        if (const auto [first, isNew] = named.emplace(frame.name, &frame); !isNew)
            throw std::runtime_error(fmt::format("{}: error: duplicate frame {}\n{}: note: first drawn here",
                                                 frame.location, frame.name, first->second->location));
    }
}

} // namespace mirrowen::bake
