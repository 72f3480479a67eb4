#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mirrowen {

namespace {

// Each family is given by its "in" curve; "out" and "in-out" are mirrored from it.

double quad(double t)
{
    return t * t;
}

double cubic(double t)
{
    return t * t * t;
}

double circ(double t)
{
    return 1 - std::sqrt(1 - t * t);
}

double back(double t)
{
    constexpr double kOvershoot = 1.70158; // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Parabolas, each hop half as long and a quarter as high as the next.
double bounce(double t)
{
    struct Hop {
        double end, top, height;
    };
    constexpr std::array<Hop, 4> kHops{
        {{0.25, 0.125, 1.0 / 64}, {0.75, 0.5, 1.0 / 16}, {1.75, 1.25, 0.25}, {2.75, 2.75, 1}}};
    const double along = t * kHops.back().end;
    for (const Hop& hop : kHops)
        if (along <= hop.end)
            return hop.height - (along - hop.top) * (along - hop.top);
    return 1;
}

double elastic(double t)
{
    constexpr double kPeriod = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

constexpr std::array kFamilies{quad, cubic, circ, back, bounce, elastic};
enum Direction { In, Out, InOut, DirectionCount };

} // namespace

double eased(Ease ease, double time)
{
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::QuadIn);
    const auto in = kFamilies.at(index / DirectionCount);
    switch (index % DirectionCount) {
    case In: return in(time);
    case Out: return 1 - in(1 - time);
    default: return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace mirrowen
