/*
 * Stands until it is smashed, with a look drawn at random when it is made.
 */
#include "game/contest/run/RunHurdle.h"

#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kSize = 40;
constexpr double kMass = 1000;

char drawLook()
{
    if (rng().chance(0.33))
        return 'A';
    return rng().chance(0.5) ? 'B' : 'C';
}

} // namespace

RunHurdle::RunHurdle(Point place) : RunHitObj({place, {}, kSize, kMass}), look_(drawLook())
{
    moveFlag_ = true;
}

void RunHurdle::destroyHurdle()
{
    // Cleared first, so that listeners already find it down.
    moveFlag_ = false;
    smashed.emit();
}

} // namespace mirrowen
