// A regular polygon of one colour round its origin. Unlike other nodes it is hit by its shape, not by its rectangle.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Polygon : public Node {
public:
    // The corners lie `radius` from the origin; the first in the direction `firstCorner`, where 0 is to the right.
    Polygon(double radius, int sides, Color color = kWhite, double firstCorner = 0);

    // Whether a point of its own coordinates lies inside, whether or not the polygon is visible and touchable.
    bool encloses(Point local) const;

protected:
    std::optional<Rect> contentBounds() const override { return Rect::around(corners_); }
    bool contentContains(Point local) const override { return encloses(local); }
    void drawContent(Painter& painter) const override { painter.fill(corners_, {.color = color_}); }

private:
    std::vector<Point> corners_; // clockwise
    Color color_;
};

} // namespace mirrowen
