/*
 * Builds a regular polygon's corners round the origin and tests points against its sides.
 */
#include "engine/display/Polygon.h"

#include <numbers>

namespace mirrowen {

Polygon::Polygon(double radius, int sides, Color color, double firstCorner) : color_(color)
{
    if (sides < 3)
        throw std::invalid_argument("a polygon has at least three sides");
    for (int i = 0; i < sides; ++i) {
        const double angle = firstCorner + 2 * std::numbers::pi * i / sides;
        corners_.push_back(Point{std::cos(angle), std::sin(angle)} * radius);
    }
}

bool Polygon::encloses(Point local) const
{
    Point from = corners_.back();
    for (const Point& to : corners_) {
        const Point side = to - from;
        const Point offset = local - from;
        // The corners run by rising angle, so an inner point has a cross product of zero or more
        // with each side; one on an edge counts as inside.
        if (side.x * offset.y < side.y * offset.x)
            return false;
        from = to;
    }
    return true;
}

} // namespace mirrowen
