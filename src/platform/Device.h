// The machine the game runs on, as one bundle of services. The program makes one from real parts and a test from
// fakes; while it lives, device() gives it to everyone.
#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"

#include <filesystem>

namespace mirrowen {

class Audio;
class Desktop;
class Http;
class Storage;

class Device {
public:
    struct Parts {
        Clock& clock;
        Random& random;
        Storage& storage;
        Http& http;
        Audio& audio;
        Desktop& desktop;
        std::filesystem::path assetFolder;
    };

    explicit Device(Parts parts);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    // One beat of everything that goes on without frames: takes the time, runs `beforeCalls` (the tweens), then the
    // calls that are due, then delivers replies, ends of sounds and the desktop's answers.
    void tick(const std::function<void()>& beforeCalls = {});

    Clock& clock;
    Random& random;
    Storage& storage;
    Http& http;
    Audio& audio;
    Desktop& desktop;
    const std::filesystem::path assetFolder;
    Scheduler scheduler;
};

Device& device();

inline Random& rng()
{
    return device().random;
}

inline Handle delayedCall(const Owner& owner, double seconds, std::function<void()> call)
{
    return device().scheduler.after(owner, seconds, std::move(call));
}

} // namespace mirrowen
