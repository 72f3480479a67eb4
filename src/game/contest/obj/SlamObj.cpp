/*
 * Draws a separate aiming offset for each axis; a draw of 0.25 gives 10 - 5 = 5.
 */
#include "game/contest/obj/SlamObj.h"

#include "platform/Device.h"

namespace mirrowen {

void SlamObj::setRandPos()
{
    constexpr double kMostOff = 10;
    aimOffset_.x = kMostOff - 2 * kMostOff * rng().next();
    aimOffset_.y = kMostOff - 2 * kMostOff * rng().next();
}

} // namespace mirrowen
