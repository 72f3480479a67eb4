// Delayed calls and repeating timers. They go on before the stage exists and while the game is deactivated.
// Calls due at the same instant fire in the order in which they were made.
#pragma once

#include "platform/Clock.h"
#include "platform/Handle.h"

#include <functional>
#include <map>

namespace mirrowen {

class Scheduler {
public:
    explicit Scheduler(Duration start) : now_(start) {}

    Handle after(const Owner& owner, double seconds, std::function<void()> call);

    // Repeats until cancelled. Beats missed in a stall are dropped, not made up.
    Handle every(const Owner& owner, double seconds, std::function<void()> call);

    void cancel(const Owner& owner);

    // The instant of the running tick, from which new calls and tweens count.
    Duration now() const { return now_; }

    // A tick is these two steps. Tweens advance between them, so that they end before calls of the same length.
    void setNow(Duration now) { now_ = now; }
    void runDue();

    std::size_t pendingCount() const;

private:
    struct Call : Pending {
        using Pending::Pending;

        std::function<void()> function;
        Duration period{};
    };

    Handle add(const Owner& owner, Duration delay, Duration period, std::function<void()> function);

    Duration now_;
    std::multimap<Duration, std::shared_ptr<Call>> calls_; // equal keys keep their order of insertion
};

} // namespace mirrowen
