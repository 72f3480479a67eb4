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

// How a monkey plays, beyond its inputs.
struct MonkeyHabits {
    bool netFaults = false;    // the net fails in one of its ways for spells of a few hundred inputs
    bool keepsAccount = false; // never resets the account, which would start the tutorial over
};

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed, MonkeyHabits habits = {});

    void play(int inputs);

private:
    void act();
    void pinch();
    void changeNet();
    Point anyPoint();
    Point likelyPoint();
    bool wouldLeave(Point at) const;

    Driver& driver_;
    Random random_; // its own, so that the game's draws stay the game's
    MonkeyHabits habits_;
    int netSpellLeft_; // the first spell keeps the net as it is, so that a start can finish
};

} // namespace mirrowen::test
