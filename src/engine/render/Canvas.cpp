/*
 * Draws vector shapes into a Cairo image and turns the result into a Frame. Callers work in units;
 * the constructor's transform maps them to pixels. A path set by roundedRect() survives fill() and
 * stroke(), so both can use it. turnIntoShadow() replaces everything drawn so far by its blurred
 * silhouette, so it comes after the shapes that cast it.
 */
#include "engine/render/Canvas.h"

#include "platform/Alpha.h"
#include "platform/Bitmap.h"

#include <numbers>
#include <span>

namespace mirrowen {

namespace {

constexpr double kMaxSide = 8192;
constexpr int kBlurPasses = 3; // of a box, which together are close to a bell curve

// Rounds outwards to whole pixels: from 0.3 to 10.2 at 2 pixels per unit is 0.6 to 20.4, which
// gives left 0 and width 21. Each side is at least 1 pixel, and anything beyond kMaxSide is cut
// off.
Rect pixelsCovering(const Rect& area, double pixelsPerUnit)
{
    const double left = std::floor(area.x * pixelsPerUnit);
    const double top = std::floor(area.y * pixelsPerUnit);
    return {left, top, std::clamp(std::ceil(area.right() * pixelsPerUnit) - left, 1.0, kMaxSide),
            std::clamp(std::ceil(area.bottom() * pixelsPerUnit) - top, 1.0, kMaxSide)};
}

double channel(Color color, int shift)
{
    return (color >> shift & 0xff) / 255.0;
}

// Premultiplied 0xAARRGGBB, with no padding between rows.
std::span<std::uint32_t> wordsOf(cairo_surface_t* surface)
{
    // Cairo must finish pending drawing before its pixels are accessed directly.
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface)};
}

// Blurs along the rows and answers the result transposed, so that a second call does the columns.
std::vector<float> blurAndTranspose(const std::vector<float>& values, int width, int height, float radius)
{
    // The part of the radius below one pixel weighs the two samples just outside the box. Radius
    // 1.5 takes three whole samples and two halves, a total weight of 4, which is 2 * radius + 1.
    const int whole = static_cast<int>(radius);
    const float fringe = radius - static_cast<float>(whole);
    std::vector<float> blurred(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0.0f; };
        float sum = 0;
        // Starts one sample short, because the first step of the loop below adds at(whole). From
        // then on each step adds one sample and drops one, so the cost does not grow with the
        // radius.
        for (int x = 0; x < whole; ++x)
            sum += at(x);
        for (int x = 0; x < width; ++x) {
            sum += at(x + whole) - at(x - whole - 1);
            blurred[x * height + y] = (sum + fringe * (at(x - whole - 1) + at(x + whole + 1))) / (2 * radius + 1);
        }
    }
    return blurred;
}

} // namespace

Canvas::Canvas(const Rect& area, double pixelsPerUnit)
    : pixelsPerUnit_(pixelsPerUnit), pixels_(pixelsCovering(area, pixelsPerUnit)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixels_.width),
                                          static_cast<int>(pixels_.height)),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy)
{
    // The translation is in pixels, so it must come before the scale.
    cairo_translate(context(), -pixels_.x, -pixels_.y);
    cairo_scale(context(), pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::setColor(Color color, double alpha)
{
    cairo_set_source_rgba(context(), channel(color, 16), channel(color, 8), channel(color, 0), alpha);
}

void Canvas::setGradient(Color top, Color bottom, const Rect& over)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, over.y, 0, over.bottom());
    for (const auto& [offset, color] : {std::pair{0.0, top}, {1.0, bottom}})
        cairo_pattern_add_color_stop_rgb(gradient, offset, channel(color, 16), channel(color, 8), channel(color, 0));
    cairo_set_source(context(), gradient);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(gradient);
}

void Canvas::fill()
{
    cairo_fill_preserve(context());
}

void Canvas::stroke(double width)
{
    cairo_set_line_width(context(), width);
    cairo_stroke_preserve(context());
}

void Canvas::roundedRect(const Rect& rect, double radius)
{
    constexpr double kQuarter = std::numbers::pi / 2;
    // The corner arcs are centred one radius inside the rectangle. Cairo joins each arc to the
    // next with a straight line, which draws the sides.
    const Rect centres = rect.grown(-radius);
    cairo_new_path(context());
    cairo_arc(context(), centres.right(), centres.bottom(), radius, 0, kQuarter);
    cairo_arc(context(), centres.x, centres.bottom(), radius, kQuarter, 2 * kQuarter);
    cairo_arc(context(), centres.x, centres.y, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(context(), centres.right(), centres.y, radius, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(context());
}

void Canvas::turnIntoShadow(Color color, double blur, double strength)
{
    const auto words = wordsOf(surface_.get());
    std::vector<float> cover(words.size());
    // Only the coverage is kept; the colours drawn before do not matter.
    std::ranges::transform(words, cover.begin(), [](std::uint32_t word) { return static_cast<float>(word >> 24); });

    const int width = static_cast<int>(pixels_.width);
    const int height = static_cast<int>(pixels_.height);
    // The blur is given in units and shared among the passes: 6 at 2 pixels per unit is 4 pixels a
    // pass. Zero skips the blur and only recolours.
    const auto radius = static_cast<float>(blur * pixelsPerUnit_ / kBlurPasses);
    // The inner call answers a transposed image, so the outer one takes height and width swapped
    // and turns it back.
    for (int pass = 0; pass < kBlurPasses && radius > 0; ++pass)
        cover = blurAndTranspose(blurAndTranspose(cover, width, height, radius), height, width, radius);

    std::ranges::transform(cover, words.begin(), [&](float value) {
        // The clamp lets a strength above 1 thicken the shadow without overflowing the byte.
        // Colour is multiplied by alpha, as the surface expects: cover 200 at strength 0.5 gives
        // alpha 100, and a channel of 0x80 becomes 50.
        const double alpha = std::clamp(value * strength, 0.0, 255.0);
        const auto part = [&](int shift) { return static_cast<std::uint32_t>(channel(color, shift) * alpha) << shift; };
        return static_cast<std::uint32_t>(alpha) << 24 | part(16) | part(8) | part(0);
    });
    // Tells Cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface_.get());
}

Frame Canvas::toFrame() const
{
    Bitmap bitmap(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    std::ranges::transform(wordsOf(surface_.get()), bitmap.data(), [](std::uint32_t word) {
        const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
        return Bitmap::Pixel{byte(16), byte(8), byte(0), byte(24)};
    });
    straightenAlpha(bitmap);

    Frame frame = Frame::of(std::move(bitmap), pixelsPerUnit_);
    // Places the origin of the drawing's units within the bitmap: a left edge at pixel -20, at 2
    // pixels per unit, gives 10.
    frame.origin = Point{pixels_.x, pixels_.y} * (-1 / pixelsPerUnit_);
    return frame;
}

} // namespace mirrowen
