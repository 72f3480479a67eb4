// Names one piece of pending work (a delayed call, tween or request), to cancel it or ask after it.
// Dropping a handle does not cancel the work, and a handle stays safe after the work has ended.
#pragma once

#include "platform/Owner.h"

#include <memory>

namespace mirrowen {

// The part that every kind of pending work shares.
struct Pending {
    explicit Pending(const Owner& owner) : lease(owner) {}

    bool active() const { return !ended && lease.valid(); }

    Lease lease;
    bool ended = false;
};

class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Pending>& work) : work_(work) {}

    bool active() const
    {
        const auto work = work_.lock();
        return work && work->active();
    }

    void cancel() const
    {
        if (const auto work = work_.lock())
            work->ended = true;
    }

private:
    std::weak_ptr<Pending> work_;
};

} // namespace mirrowen
