// The cage scene's arithmetic: its floor and perspective, the droppings of an absence, and what the angels pay.
#pragma once

#include "engine/Geometry.h"

namespace mirrowen {

class Random;

struct FarmRules {
    enum class Loot { Gold, Feed };

    struct FeverDrop {
        std::int64_t gold = 0;
        std::int64_t feed = 0;

        bool operator==(const FeverDrop&) const = default;
    };

    static constexpr Rect ROOM_RECT{70, 320, 340, 220}; // the floor

    static Point randomFloorPoint(Random& random);
    static Point clampToFloor(Point point);
    static constexpr double scaleAt(double y) { return 0.8 + (y - ROOM_RECT.y) * 0.001; }

    static int pooCount(std::int64_t secondsAway, Random& random);

    // Frames of cage time until the next fever angel.
    static int feverWait(int framesOff, Random& random);

    // What one drop of a fever is worth, by the mean level of the cage's animals.
    static FeverDrop feverDrop(int averageLv);

    // What the event angel offers for a video, by the mean level of the player's ten best animals.
    static std::int64_t getEventAngelValue(Loot loot, int topLv, Random& random);
};

} // namespace mirrowen
