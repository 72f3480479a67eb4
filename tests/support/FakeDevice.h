// A whole device made of fakes, on a clock that moves only when the test says so. While it lives, device() is this one.
#pragma once

#include "platform/Device.h"
#include "platform/ManualClock.h"
#include "support/fakes/FakeAudio.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/FakeHttp.h"
#include "support/fakes/MemoryStorage.h"
#include "support/fakes/ScriptedRandom.h"

namespace mirrowen::test {

// Where the build puts the baked art and sound.
std::filesystem::path bakedAssetFolder();

class FakeDevice {
public:
    explicit FakeDevice(std::filesystem::path assetFolder = bakedAssetFolder());

    // Delivers what is waiting (replies, ends of sounds, picks) without moving the clock.
    void tick() { device.tick(); }

    // Moves the clock on by exactly this long, with a tick every 1/60 s and one at the end.
    void advance(double seconds);

    // The same in one jump with one tick, as after a suspend.
    void skip(double seconds);

    ManualClock clock;
    ScriptedRandom random;
    MemoryStorage storage;
    FakeHttp http;
    FakeAudio audio;
    FakeDesktop desktop;
    Device device;
};

} // namespace mirrowen::test
