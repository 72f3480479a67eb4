/*
 * Splits velocities along the line between two bodies: closingNormal() finds that line, and
 * bounce() changes the parts along it.
 */
#include "game/contest/Collision.h"

namespace mirrowen {

namespace {

double dot(Point one, Point other)
{
    return one.x * other.x + one.y * other.y;
}

} // namespace

std::optional<Point> closingNormal(const ContestBody& a, const ContestBody& b)
{
    const Point offset = b.position - a.position;
    // Bodies on the same spot get a zero normal, so they do not count as closing.
    const double distance = offset.length() == 0 ? 1 : offset.length();
    if (distance > (a.si + b.si) / 2)
        return std::nullopt;
    const Point normal{offset.x / distance, offset.y / distance};
    if (dot(normal, a.velocity) - dot(normal, b.velocity) > 0)
        return normal;
    return std::nullopt;
}

void bounce(ContestBody& a, ContestBody& b, Point normal)
{
    const Point tangent{-normal.y, normal.x};
    const double aAlong = dot(normal, a.velocity);
    const double bAlong = dot(normal, b.velocity);
    // With equal masses and speeds 2 and 0 along the normal, a leaves at -2.5 and b at 4.5: the
    // closing speed of 2 becomes a parting speed of 7, and momentum is kept.
    const double aAfter = aAlong + (1 + RESTITUTION) * (bAlong - aAlong) * b.m / (a.m + b.m);
    const double bAfter = bAlong + (1 + RESTITUTION) * (aAlong - bAlong) * a.m / (a.m + b.m);
    a.velocity = normal * aAfter + tangent * dot(tangent, a.velocity);
    b.velocity = normal * bAfter + tangent * dot(tangent, b.velocity);
}

} // namespace mirrowen
