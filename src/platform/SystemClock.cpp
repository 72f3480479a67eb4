#include "platform/SystemClock.h"

#include <ctime>

namespace mirrowen {

namespace {

Duration read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::floor<Duration>(std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

// Unlike std::chrono::steady_clock, the boot clock runs on while the machine sleeps.
SystemClock::SystemClock() : start_(read(CLOCK_BOOTTIME)) {}

Duration SystemClock::runningTime() const
{
    return read(CLOCK_BOOTTIME) - start_;
}

Duration SystemClock::epochTime() const
{
    return read(CLOCK_REALTIME);
}

} // namespace mirrowen
