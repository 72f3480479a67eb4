// What a node draws with. It holds the state inherited down the tree and gathers quads into batches.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"

#include <span>

namespace mirrowen {

class Node;

struct Paint {
    Color color = kWhite; // multiplies the picture
    double alpha = 1;     // multiplies the inherited opacity
    Blend blend = Blend::Inherit;
};

class Painter {
public:
    // Paints into `list`, whose pixels `view` takes the painter's coordinates to.
    Painter(DrawList& list, const Matrix& view);

    // A node with its children, where its transform puts it.
    void paint(const Node& node);

    // The same in the node's own coordinates, and even if the node itself is hidden.
    void paintInPlace(const Node& node);

    // `placement` takes the frame's rectangle, (0, 0) to its size, into the coordinates of the node being drawn.
    void draw(const Frame& frame, const Matrix& placement = {}, const Paint& paint = {});

    // For a frame made at density(), with its origin at the node's. Unless the node is scaled or turned, each of its
    // pixels lands on one of the target's.
    void drawCrisp(const Frame& frame);

    void fill(std::span<const Point> convexOutline, const Paint& paint);

    // How many pixels of the target one stage unit covers, ignoring the scale of nodes.
    double density() const { return density_; }

private:
    struct State {
        Matrix toPixels;
        double alpha = 1;
        Style style;
    };

    using VertexColor = decltype(DrawList::Vertex::color);

    void inherit(const Node& node);
    Style styleOf(const Paint& paint) const;

    // What an opaque picture covers is never seen, and a veil over everything is a multiplier of what it covers.
    static bool coversWhatIsBeneath(const VertexColor& color, const Style& style);
    void hideBeneath(const Rect& area, const Style& style);
    bool isVeil(const Rect& rectangle, const VertexColor& color, const Style& style) const;

    DrawList& list_;
    double density_;
    State state_;
};

} // namespace mirrowen
