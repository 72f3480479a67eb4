// The rewarded video behind each of the three networks: it loads, plays for a few seconds, and is used up.
// No signal is sent inside a call, and `rewarded` always comes before `closed`.
#pragma once

#include "platform/Signal.h"

namespace mirrowen {

class VideoStandIn : public Owner {
public:
    static constexpr double kSeconds = 5;

    void load();
    bool ready() const { return ready_; }
    void play();

    Signal<bool> loadEnded; // whether it is ready now
    Signal<> failedToShow;
    Signal<> opened;
    Signal<> rewarded;
    Signal<bool> closed; // whether it was watched to its end

private:
    void reachEnd();
    void close();

    Handle loading_;
    Handle playing_;
    bool ready_ = false;
    bool watched_ = false;
};

} // namespace mirrowen
