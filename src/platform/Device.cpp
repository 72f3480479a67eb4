/*
 * Keeps the one live Device in a file-wide pointer, set on construction and cleared on
 * destruction, and runs each beat of its services in a fixed order.
 */
#include "platform/Device.h"

#include "platform/Audio.h"
#include "platform/Desktop.h"
#include "platform/Http.h"

namespace mirrowen {

namespace {

Device* current = nullptr;

} // namespace

Device::Device(Parts parts)
    : clock(parts.clock), random(parts.random), storage(parts.storage), http(parts.http), audio(parts.audio),
      desktop(parts.desktop), assetFolder(std::move(parts.assetFolder)), scheduler(clock.runningTime())
{
    // Throwing here leaves `current` on the first device, since a constructor that throws never
    // runs its destructor.
    if (current)
        throw std::logic_error("there is a device already");
    current = this;
}

Device::~Device()
{
    current = nullptr;
}

void Device::tick(const std::function<void()>& beforeCalls)
{
    scheduler.setNow(clock.runningTime());
    if (beforeCalls)
        beforeCalls();
    scheduler.runDue();
    http.poll();
    audio.poll();
    desktop.poll();
}

Device& device()
{
    if (!current)
        throw std::logic_error("there is no device");
    return *current;
}

} // namespace mirrowen
