// The machine's real clocks.
#pragma once

#include "platform/Clock.h"

namespace mirrowen {

class SystemClock : public Clock {
public:
    SystemClock();

    Duration runningTime() const override;
    Duration epochTime() const override;

private:
    Duration start_;
};

} // namespace mirrowen
