// What an item box does to the animal that takes it.
#pragma once

#include "platform/Random.h"

namespace mirrowen {

enum class BoxEffect { Refill, SpeedUp, SlowDown, Ice }; // in the order of the "effPopup" frames

inline constexpr double kBoxEffectSeconds = 3; // counted from the last box taken
inline constexpr double kSpeedUpFactor = 1.5;
inline constexpr double kSlowDownFactor = 0.5;

// One draw for a refill, and failing that another. The last runner of a race has Ice as its third outcome.
inline BoxEffect drawBoxEffect(Random& random, BoxEffect third = BoxEffect::SlowDown)
{
    constexpr double kRefillChance = 0.33;
    constexpr double kSpeedUpChance = 0.5;
    if (random.chance(kRefillChance))
        return BoxEffect::Refill;
    return random.chance(kSpeedUpChance) ? BoxEffect::SpeedUp : third;
}

} // namespace mirrowen
