/*
 * Draws a filled rectangle from the node's origin; the constructor's opacity becomes the node's
 * alpha, so the fill passes colour alone.
 */
#include "engine/display/Quad.h"

namespace mirrowen {

Quad::Quad(double width, double height, Color color, double opacity) : size_{width, height}, color_(color)
{
    setAlpha(opacity);
}

void Quad::drawContent(Painter& painter) const
{
    const Point corners[] = {{0, 0}, {size_.width, 0}, {size_.width, size_.height}, {0, size_.height}};
    painter.fill(corners, {.color = color_});
}

} // namespace mirrowen
