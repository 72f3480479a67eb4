// Random touches, drags and back keys, leaning towards the controls that are live. It never confirms quitting.
#pragma once

#include "engine/Geometry.h"
#include "platform/Random.h"

#include <vector>

namespace mirrowen {
class Node;
}

namespace mirrowen::test {

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void play(int inputs);

private:
    void act();
    void pinch();
    Point anyPoint();
    Point likelyPoint();
    bool wouldQuit(Point at) const;

    Driver& driver_;
    Random random_; // its own, so that the game's draws stay the game's
};

} // namespace mirrowen::test
