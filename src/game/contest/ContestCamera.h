// Where a game's world stands on the stage: it drifts after the player's animal, and shakes after a hard knock.
#pragma once

#include "engine/Geometry.h"

namespace mirrowen {

class Random;

class ContestCamera {
public:
    void shake();

    // One frame: the world's next position, from its present one and the animal's place in it.
    // A shake takes two draws, x first.
    Point follow(Point world, Point animal, Random& random);

private:
    double shakeNum_ = 0;
};

} // namespace mirrowen
