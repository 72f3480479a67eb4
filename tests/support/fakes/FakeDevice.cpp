/*
 * Drives the game on a clock that moves only when a test says so, either in frame-sized steps or
 * in one jump.
 */
#include "support/FakeDevice.h"

#include <algorithm>

namespace mirrowen::test {

namespace {

constexpr Duration kTick = toDuration(1.0 / 60);

} // namespace

std::filesystem::path bakedAssetFolder()
{
    return MIRROWEN_ASSET_DIR;
}

FakeDevice::FakeDevice(std::filesystem::path assetFolder)
    : device({clock, random, storage, http, audio, desktop, std::move(assetFolder)})
{
}

void FakeDevice::advance(double seconds)
{
    Duration left = toDuration(seconds);
    // The last step takes what is left: 0.04 seconds make two full ticks and a shorter third. Zero
    // seconds still tick once.
    do {
        const Duration step = std::min(left, kTick);
        clock.advance(step);
        left -= step;
        tick();
    } while (left > Duration::zero());
}

void FakeDevice::skip(double seconds)
{
    // The game sees the whole time pass in a single tick.
    clock.advance(toDuration(seconds));
    tick();
}

} // namespace mirrowen::test
