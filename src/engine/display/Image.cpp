/*
 * Draws one frame, stretched to a separately kept size and tinted.
 */
#include "engine/display/Image.h"

namespace mirrowen {

Image::Image(Frame frame) : frame_(std::move(frame)), size_(frame_.size) {}

void Image::drawContent(Painter& painter) const
{
    painter.draw(frame_, frame_.stretchedTo(size_), {.color = color_});
}

} // namespace mirrowen
