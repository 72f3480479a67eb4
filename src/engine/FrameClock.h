// Turns running time into game frames: 60 a second whatever the monitor does, and only a few after a stall.
#pragma once

#include "platform/Clock.h"

namespace mirrowen {

class FrameClock {
public:
    static constexpr int kMostFramesAtOnce = 4;

    explicit FrameClock(Duration start) : last_(start) {}

    // The frames that have come due since the last call.
    int takeDue(Duration now);

    Duration nextFrameAt() const;

private:
    Duration last_;
    std::int64_t owed_ = 0; // in millionths of a frame, of which a microsecond is exactly 60
};

} // namespace mirrowen
