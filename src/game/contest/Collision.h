// How two bodies meet and part in either game. The order of the arithmetic is part of the rules.
#pragma once

#include "engine/Geometry.h"

#include <optional>

namespace mirrowen {

// Far above 1 on purpose: bodies part faster than they met.
inline constexpr double RESTITUTION = 3.5;

struct ContestBody {
    Point position;
    Point velocity; // units a frame
    double si = 0;  // its size across
    double m = 0;
};

// The unit normal from a to b, if they touch and are closing.
std::optional<Point> closingNormal(const ContestBody& a, const ContestBody& b);

// Reflects both velocities along that normal, by the masses as they are now. The tangential parts stay.
void bounce(ContestBody& a, ContestBody& b, Point normal);

} // namespace mirrowen
