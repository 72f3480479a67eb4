/*
 * Converts pictures between PNG bytes, straight-alpha pixels and Cairo surfaces, and measures,
 * crops and pastes the pixels. The pixel array is the middle form that each conversion starts from
 * or ends in. Cairo stores colours already multiplied by alpha, so the way in divides by it and
 * the way out multiplies. Access to pixels is unchecked, so callers must keep their rectangles
 * inside the image.
 */
#include "bake/picture/Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mirrowen::bake {

namespace {

std::uint32_t* rowOf(const Surface& surface, int y)
{
    // The stride counts bytes and may exceed the width, so it is applied before the cast to whole
    // pixels.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) + y * stride);
}

} // namespace

Surface makeSurface(int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // Cairo reports failure by a surface in an error state, not by null.
    if (const auto status = cairo_surface_status(surface.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    return surface;
}

Painter makePainter(const Surface& surface)
{
    // The context holds its own reference to the surface.
    return {cairo_create(surface.get()), cairo_destroy};
}

// The vector zeroes its pixels, which makes them transparent. The cast keeps the product from
// overflowing an int.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height)
{
}

Image Image::fromPng(std::string_view png)
{
    png_image reader{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&reader, png.data(), png.size()))
        throw std::runtime_error(reader.message);
    // Asking for this format between the two read calls makes libpng convert any kind of PNG to
    // four bytes a pixel, the layout of Pixel.
    reader.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(reader.width), static_cast<int>(reader.height));
    if (!png_image_finish_read(&reader, nullptr, image.pixels_.data(), 0, nullptr))
        throw std::runtime_error(reader.message);
    return image;
}

Image Image::fromSurface(const Surface& surface)
{
    // Drawing that Cairo still holds back must reach the memory before it is read.
    cairo_surface_flush(surface.get());
    Image image(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    for (int y = 0; y < image.height_; ++y) {
        const auto* row = rowOf(surface, y);
        for (int x = 0; x < image.width_; ++x) {
            const std::uint8_t alpha = row[x] >> 24;
            const auto straight = [&](int shift) -> std::uint8_t {
                // Half of alpha is added to round to the nearest: level 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128.
                return ((row[x] >> shift & 0xff) * 255 + alpha / 2) / alpha;
            };
            // Transparent pixels stay zero, which also avoids dividing by an alpha of 0.
            if (alpha > 0)
                image.at(x, y) = {straight(16), straight(8), straight(0), alpha};
        }
    }
    return image;
}

PixelRect Image::inkBounds() const
{
    // The bounds start inside out, so the first ink pixel sets them all. Right and bottom lie one
    // past the ink: columns 3 to 5 give left 3, right 6 and width 3.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// Row by row, each column's run of opaque pixels that ends in the row makes a histogram, whose largest rectangle is
// found with a stack of rising bars.
PixelRect Image::opaqueBounds() const
{
    PixelRect best;
    std::vector<int> runs(static_cast<std::size_t>(width_) + 1); // the last stays 0 and empties the stack
    std::vector<int> rising;
    for (int y = 0; y < height_; ++y) {
        // Each entry counts the opaque pixels from this row upwards without a break.
        for (int x = 0; x < width_; ++x)
            runs[x] = at(x, y).alpha == 255 ? runs[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width_; ++x) {
            // A bar ends at the first one that is no taller. For runs 2, 3, 1, the third column
            // pops the 3 with area 3, then the 2, which reaches across both columns with area 4.
            // What is then on top of the stack is lower, so the rectangle starts just right of it.
            while (!rising.empty() && runs[rising.back()] >= runs[x]) {
                const int height = runs[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                // Of equal areas the first found stays, and bars of height 0 do not count.
                if (height * (x - left) > best.width * best.height)
                    best = {left, y + 1 - height, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

Image Image::cropped(const PixelRect& area) const
{
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

void Image::paste(const Image& image, int x, int y, int extrusion)
{
    // Rows above and below the image repeat its first and last row, so the target needs
    // `extrusion` pixels of room on each side.
    for (int row = -extrusion; row < image.height_ + extrusion; ++row) {
        const Pixel* source = &image.at(0, std::clamp(row, 0, image.height_ - 1));
        // Each fill or copy returns where it ended, so the three together write one unbroken row.
        Pixel* target = std::fill_n(&at(x - extrusion, y + row), extrusion, source[0]);
        target = std::copy_n(source, image.width_, target);
        std::fill_n(target, extrusion, source[image.width_ - 1]);
    }
}

std::string Image::toPng() const
{
    png_image writer{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width_),
                     .height = static_cast<png_uint_32>(height_),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the encoded size, so one write is enough. The call then replaces it with
    // the true size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(writer);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&writer, buffer.get(), &size, 0, pixels_.data(), 0, nullptr))
        throw std::runtime_error(writer.message);
    return {buffer.get(), size};
}

Surface Image::toSurface() const
{
    auto surface = makeSurface(width_, height_);
    for (int y = 0; y < height_; ++y) {
        auto* row = rowOf(surface, y);
        for (int x = 0; x < width_; ++x) {
            const Pixel pixel = at(x, y);
            // The reverse of fromSurface, again rounded: level 128 at alpha 128 becomes 16511 /
            // 255 = 64, which converts back to 128.
            const auto faded = [&](std::uint32_t level) { return (level * pixel.alpha + 127) / 255; };
            row[x] = faded(255) << 24 | faded(pixel.red) << 16 | faded(pixel.green) << 8 | faded(pixel.blue);
        }
    }
    // Cairo must be told of pixels written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace mirrowen::bake
