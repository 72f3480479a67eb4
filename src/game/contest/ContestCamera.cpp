/*
 * Eases the world towards the place that centres the animal, with a fading random jolt on top.
 */
#include "game/contest/ContestCamera.h"

#include "platform/Random.h"

namespace mirrowen {

namespace {

constexpr double kCatchUp = 0.1; // of the way left, each frame
constexpr double kShake = 20;
constexpr double kShakeDecay = 0.6;

} // namespace

void ContestCamera::shake()
{
    shakeNum_ = kShake;
}

Point ContestCamera::follow(Point world, Point animal, Random& random)
{
    world = world + (kStageCentre - animal - world) * kCatchUp;
    // Decay comes before use, so a shake starts at 19.4 and draws for 33 frames, even once the
    // jolts truncate to zero.
    shakeNum_ = std::max(0.0, shakeNum_ - kShakeDecay);
    if (shakeNum_ > 0) {
        world.x += std::trunc(random.next() * shakeNum_ - shakeNum_ / 2);
        world.y += std::trunc(random.next() * shakeNum_ - shakeNum_ / 2);
    }
    return world;
}

} // namespace mirrowen
