// The one source of time. The game runs on SystemClock; tests move a ManualClock by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace mirrowen {

using Duration = std::chrono::microseconds;

constexpr Duration toDuration(double seconds)
{
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double toSeconds(Duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

class Clock {
public:
    virtual ~Clock() = default;

    // Time since the program started. It never goes back, and it counts through a suspend of the machine.
    virtual Duration runningTime() const = 0;

    // Calendar time since 1970, which the player can change.
    virtual Duration epochTime() const = 0;

    std::int64_t runningMillis() const { return runningTime().count() / 1000; }
    std::int64_t epochMillis() const { return epochTime().count() / 1000; }
    std::int64_t epochSeconds() const { return epochMillis() / 1000; }
};

} // namespace mirrowen
