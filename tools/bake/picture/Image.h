// Pixels in memory, with straight alpha, and their way to and from PNG and Cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface makeSurface(int width, int height);
Painter makePainter(const Surface& surface);

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    struct Pixel {
        std::uint8_t red, green, blue, alpha;
        bool operator==(const Pixel&) const = default;
    };

    // Transparent.
    Image(int width, int height);
    static Image fromPng(std::string_view png);
    static Image fromSurface(const Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    // The smallest rectangle round all that is not transparent. Empty if nothing is.
    PixelRect inkBounds() const;
    // The largest rectangle of fully opaque pixels: what hides all that lies beneath it. Empty if there is none.
    PixelRect opaqueBounds() const;
    Image cropped(const PixelRect& area) const;
    // Copies an image to (x, y), and repeats its edge pixels outwards by `extrusion`.
    void paste(const Image& image, int x, int y, int extrusion = 0);

    std::string toPng() const;
    Surface toSurface() const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

} // namespace mirrowen::bake
