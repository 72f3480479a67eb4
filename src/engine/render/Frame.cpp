/*
 * Makes a frame out of a whole bitmap, its size being pixels divided by density, and the matrix
 * that scales a frame to a wanted size.
 */
#include "engine/render/Frame.h"

#include "engine/render/Texture.h"

namespace mirrowen {

Frame Frame::of(Bitmap pixels, double pixelsPerUnit)
{
    Frame frame;
    // Measured before `pixels` is moved into the texture below.
    frame.region = {0, 0, static_cast<double>(pixels.width()), static_cast<double>(pixels.height())};
    frame.size = {frame.region.width / pixelsPerUnit, frame.region.height / pixelsPerUnit};
    frame.trimmed = {0, 0, frame.size.width, frame.size.height};
    if (!frame.region.empty())
        frame.texture = std::make_shared<Texture>(std::move(pixels));
    return frame;
}

Matrix Frame::stretchedTo(Size wanted) const
{
    if (size.width <= 0 || size.height <= 0)
        return {};
    return {.a = wanted.width / size.width, .d = wanted.height / size.height};
}

} // namespace mirrowen
