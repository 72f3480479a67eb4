// What stands round each race track. Every track has its own eight pictures: see art/contest-run/scenery.svg.
#pragma once

#include "engine/Geometry.h"

#include <span>

namespace mirrowen {

struct RunDecoration {
    int picture; // "deco0" to "deco7"
    Point centre;
    double scaleX = 1; // or -1
};

std::span<const RunDecoration> trackScenery(int track);

} // namespace mirrowen
