/*
 * Keeps calls in a map sorted by due time. add() files them relative to now_, and runDue() takes
 * them from the front until the next one lies in the future. setNow() has to come first in a tick,
 * since runDue() reads no clock itself.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace mirrowen {

namespace {

// Nothing is due in the tick that asks for it, so a call that renews itself with no delay cannot hang the game.
Duration atLeastOneTick(double seconds)
{
    return std::max(toDuration(seconds), Duration(1));
}

} // namespace

Handle Scheduler::after(const Owner& owner, double seconds, std::function<void()> call)
{
    return add(owner, atLeastOneTick(seconds), Duration::zero(), std::move(call));
}

Handle Scheduler::every(const Owner& owner, double seconds, std::function<void()> call)
{
    return add(owner, atLeastOneTick(seconds), atLeastOneTick(seconds), std::move(call));
}

Handle Scheduler::add(const Owner& owner, Duration delay, Duration period, std::function<void()> function)
{
    auto call = std::make_shared<Call>(owner);
    call->function = std::move(function);
    call->period = period;
    calls_.emplace(now_ + delay, call);
    return Handle(call);
}

void Scheduler::cancel(const Owner& owner)
{
    // Only marks the calls and leaves them in the map; runDue() drops them when their time comes.
    for (const auto& [due, call] : calls_)
        call->ended |= call->lease.heldBy(owner);
}

void Scheduler::runDue()
{
    while (!calls_.empty() && calls_.begin()->first <= now_) {
        auto entry = calls_.extract(calls_.begin());
        const auto call = entry.mapped();
        if (!call->active())
            continue;

        if (call->period > Duration::zero()) {
            // Due at 100 with a period of 10 and run at 125, it moves by (25 / 10 + 1) * 10 = 30
            // to 130, the first beat after now.
            entry.key() += ((now_ - entry.key()) / call->period + 1) * call->period;
            calls_.insert(std::move(entry));
        } else {
            call->ended = true;
        }
        const auto pinned = call->lease.pin();
        call->function();
    }
}

std::size_t Scheduler::pendingCount() const
{
    return std::ranges::count_if(calls_, [](const auto& entry) { return entry.second->active(); });
}

} // namespace mirrowen
