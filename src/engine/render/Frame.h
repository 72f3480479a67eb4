// One picture to draw: a region of a texture, with its size in stage units. Cheap to copy; it keeps its texture alive.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace mirrowen {

class Bitmap;
class Texture;

struct Frame {
    // All of a bitmap, shown at `pixelsPerUnit`.
    static Frame of(Bitmap pixels, double pixelsPerUnit = 1);

    // The placement that stretches this frame to another size.
    Matrix stretchedTo(Size wanted) const;

    std::shared_ptr<Texture> texture; // null in an empty frame, which draws nothing
    Rect region;                      // in the texture's pixels
    Size size;
    Rect trimmed; // where the region lies within `size`; the rest is transparent
    Rect opaque;  // a part of `trimmed` that is fully opaque, and hides what lies beneath; may be empty
    Point origin; // the point that the artist drew round, within `size`
    std::string name;
};

using Frames = std::vector<Frame>;

} // namespace mirrowen
