// A clock that moves only when told to. Other threads (the local server's) may read it.
#pragma once

#include "platform/Clock.h"

#include <atomic>

namespace mirrowen {

class ManualClock : public Clock {
public:
    static constexpr std::int64_t kDefaultStart = 1'800'014'400; // Friday 15 January 2027, 12:00 UTC

    explicit ManualClock(std::int64_t startEpochSeconds = kDefaultStart) : start_(startEpochSeconds) {}

    void advance(Duration step) { elapsed_ += step.count(); }

    Duration runningTime() const override { return Duration(elapsed_); }
    Duration epochTime() const override { return start_ + runningTime(); }

private:
    std::chrono::seconds start_;
    std::atomic<Duration::rep> elapsed_ = 0;
};

} // namespace mirrowen
