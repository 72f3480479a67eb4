/*
 * Paints simple pictures with cairo and returns each as a frame. Every painter opens a canvas
 * through canvasFor(), lays down shapes from back to front, and ends with toFrame().
 */
#include "engine/display/PlainArt.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"

namespace mirrowen::plainArt {

namespace {

constexpr double kLine = 3;
constexpr double kAtlasDensity = 1.5; // that of the baked art beside it

Canvas canvasFor(Size size)
{
    // A whole number of pixels per unit, rounded up: a screen 2.2 times the stage's height gives
    // 3, and one no taller than the stage gives 1.5.
    const double density = std::max(kAtlasDensity, std::ceil(engine().screenSize().height / kStageHeight));
    return Canvas({0, 0, size.width, size.height}, density);
}

// Leaves room for the outline.
Rect inside(Size size)
{
    return Rect{0, 0, size.width, size.height}.grown(-kLine);
}

void fillAndOutline(Canvas& canvas, Color line = kInk, double width = kLine)
{
    // Fill and outline share the current path, so the caller sets the path and the fill's colour
    // or gradient first.
    canvas.fill();
    canvas.setColor(line);
    canvas.stroke(width);
}

// The notched end of a ribbon, from its tip towards the middle.
void ribbonTail(Canvas& canvas, double tip, double inward, double top, double bottom)
{
    cairo_t* context = canvas.context();
    cairo_new_path(context);
    // `inward` is 1 or -1 and mirrors the shape for the right end. With no current point, the
    // first cairo_line_to only moves there.
    for (const Point corner : {Point{0, top}, {36, top}, {36, bottom}, {0, bottom}, {12, (top + bottom) / 2}})
        cairo_line_to(context, tip + corner.x * inward, corner.y);
    cairo_close_path(context);
    canvas.setColor(0xd94a6a);
    fillAndOutline(canvas);
}

} // namespace

Frame panel(Size size)
{
    Canvas canvas = canvasFor(size);
    canvas.roundedRect(inside(size), 26);
    canvas.setColor(0xd9a066);
    fillAndOutline(canvas);

    canvas.roundedRect(inside(size).grown(-11), 18);
    canvas.setColor(kCream);
    fillAndOutline(canvas, 0xb9814f, 2);
    return canvas.toFrame();
}

Frame ribbon(Size size)
{
    Canvas canvas = canvasFor(size);
    const Rect all = inside(size);
    // The tails come first: the band starts 24 in and covers the inner 12 of their 36.
    ribbonTail(canvas, all.x, 1, all.y + 12, all.bottom());
    ribbonTail(canvas, all.right(), -1, all.y + 12, all.bottom());

    const Rect band{all.x + 24, all.y, all.width - 48, all.height - 4};
    canvas.roundedRect(band, 12);
    canvas.setGradient(0xff9db0, 0xf2607f, band);
    fillAndOutline(canvas);
    return canvas.toFrame();
}

Frame button(Size size, const Gloss& gloss)
{
    Canvas canvas = canvasFor(size);
    canvas.roundedRect(inside(size), 20);
    canvas.setColor(gloss.side);
    fillAndOutline(canvas);

    // Shorter by the side's height, so the darker shape beneath shows below the face.
    const Rect face = inside({size.width, size.height - kButtonSide});
    canvas.roundedRect(face, 20);
    canvas.setGradient(gloss.top, gloss.bottom, face);
    fillAndOutline(canvas);

    // A pale streak near the top; its radius is half its height, which makes the ends round.
    canvas.roundedRect({face.x + 12, face.y + 5, face.width - 24, 13}, 6.5);
    canvas.setColor(kWhite, 0.35);
    canvas.fill();
    return canvas.toFrame();
}

Frame pill(Size size)
{
    Canvas canvas = canvasFor(size);
    // Fully round ends up to a radius of 22: a height of 40 leaves 34 inside and gives 17.
    canvas.roundedRect(inside(size), std::min(inside(size).height / 2, 22.0));
    canvas.setColor(kInk, 0.94);
    fillAndOutline(canvas, kCream, 2);
    return canvas.toFrame();
}

} // namespace mirrowen::plainArt
