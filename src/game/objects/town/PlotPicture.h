// A still picture of a town building for the popups: the town's skeleton, stopped at one pose.
// It is centred on its position, and takes no touches.
#pragma once

#include "engine/skeleton/Armature.h"

namespace mirrowen {

class TownData;

class PlotPicture : public Armature {
public:
    PlotPicture();

    // The building as it stands. An empty cage plot shows the first size of its habitat.
    void showBuilding(const TownData& plot);

    // What a town level opens: the same, but a cage plot is vacant.
    void showOpened(const TownData& plot);
};

} // namespace mirrowen
