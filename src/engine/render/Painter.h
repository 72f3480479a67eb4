// What a node draws with. It holds the state inherited down the tree and gathers quads into batches.
#pragma once

#include "engine/render/Frame.h"

#include <span>

namespace mirrowen {

enum class Blend { Inherit, Normal, Add };

struct Paint {
    Color color = kWhite; // multiplies the picture
    double alpha = 1;     // multiplies the inherited opacity
    Blend blend = Blend::Inherit;
};

class Painter {
public:
    // `placement` takes the frame's rectangle, (0, 0) to its size, into the coordinates of the node being drawn.
    void draw(const Frame& frame, const Matrix& placement = {}, const Paint& paint = {});

    void fill(std::span<const Point> convexOutline, const Paint& paint);

    // How many pixels of the target one stage unit covers, ignoring the scale of nodes.
    double density() const;
};

} // namespace mirrowen
