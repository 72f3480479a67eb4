/*
 * Makes, crops and resizes pictures held as one block of pixels. A resize works out, for columns
 * and rows separately, which source lines feed each new one and how strongly, then sums the
 * weighted source pixels for every new pixel. Results are new bitmaps, so the source stays
 * unchanged.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace mirrowen {

namespace {

// How much one source row or column counts towards a resized one.
struct Tap {
    int source;
    float weight;
};

// Shrinking averages the area that each new pixel covers. Enlarging widens that area to one source pixel, which
// blends the two nearest.
std::vector<std::vector<Tap>> tapsFor(int from, int to)
{
    const double step = static_cast<double>(from) / to;
    const double reach = std::max(step, 1.0) / 2;
    std::vector<std::vector<Tap>> taps(to);
    for (int i = 0; i < to; ++i) {
        // From 2 to 4, step and reach are 0.5, so pixel 1 spans 0.25 to 1.25 and takes 0.75 of
        // source 0 and 0.25 of source 1. Pixel 0 would start at -0.25 and is clipped to 0;
        // dividing by the clipped span keeps its weights adding up to 1.
        const double low = std::max((i + 0.5) * step - reach, 0.0);
        const double high = std::min<double>((i + 0.5) * step + reach, from);
        for (int source = static_cast<int>(low); source < high; ++source) {
            const double overlap = std::min<double>(high, source + 1) - std::max<double>(low, source);
            taps[i].push_back({source, static_cast<float>(overlap / (high - low))});
        }
    }
    return taps;
}

// Colours count by their opacity, so that what is invisible does not bleed into an edge.
struct Blend {
    float r = 0, g = 0, b = 0, a = 0;

    void add(Bitmap::Pixel pixel, float weight)
    {
        const float share = weight * pixel.a;
        r += share * pixel.r;
        g += share * pixel.g;
        b += share * pixel.b;
        a += share;
    }

    Bitmap::Pixel pixel() const
    {
        // With no opacity there is no colour to recover, and the divisions below would be by zero.
        if (a <= 0)
            return {};
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(std::min(value, 255.0f))); };
        return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
    }
};

} // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("a bitmap of negative size");
    // Widened before multiplying, so that a large area does not overflow int.
    pixels_.resize(static_cast<std::size_t>(width) * height);
}

Bitmap Bitmap::cropped(int x, int y, int width, int height) const
{
    // Subtracting keeps a huge width from overflowing, as x + width could. A negative size that
    // passes here is refused by the constructor below.
    if (x < 0 || y < 0 || width > width_ - x || height > height_ - y)
        throw std::out_of_range("a crop that leaves the picture");
    Bitmap part(width, height);
    for (int row = 0; row < height && width > 0; ++row)
        std::memcpy(&part.at(0, row), &at(x, y + row), width * sizeof(Pixel));
    return part;
}

Bitmap Bitmap::resized(int width, int height) const
{
    Bitmap result(width, height);
    if (pixels_.empty() || result.pixels_.empty())
        return result;

    const auto columns = tapsFor(width_, width);
    const auto rows = tapsFor(height_, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Blend blend;
            for (const Tap& row : rows[y])
                for (const Tap& column : columns[x])
                    blend.add(at(column.source, row.source), row.weight * column.weight);
            result.at(x, y) = blend.pixel();
        }
    }
    return result;
}

} // namespace mirrowen
