#include "engine/tween/Tweens.h"

#include "engine/display/Node.h"
#include "platform/Scheduler.h"

namespace mirrowen {

Tween& Tweens::startOn(Node& node, double seconds)
{
    return add(node, &node, seconds);
}

Tween& Tweens::add(const Owner& owner, Node* node, double seconds)
{
    return *tweens_.emplace_back(std::make_shared<Tween>(owner, node, scheduler_.now(), toDuration(seconds)));
}

void Tweens::cancel(const Owner& owner)
{
    for (const auto& tween : tweens_)
        tween->ended |= tween->lease.heldBy(owner);
}

void Tweens::advance()
{
    // Callbacks may add tweens; those wait for the next tick.
    const std::size_t count = tweens_.size();
    const Duration now = scheduler_.now();

    // Tweens made since the last tick begin before anything moves, so that they start from the values shown. Delayed
    // ones begin after the others have moved, so that one which follows another lets it arrive and complete.
    beginDue(count, shownAt_);
    for (std::size_t i = 0; i < count; ++i)
        if (Tween& tween = *tweens_[i]; tween.active() && tween.begun_)
            tween.show(now);
    beginDue(count, now);
    shownAt_ = now;

    // Destroying a callback can destroy a node, which may come back here: the list must be whole by then.
    std::vector<std::shared_ptr<Tween>> finished;
    for (auto& tween : tweens_)
        if (!tween->active())
            finished.push_back(std::move(tween));
    std::erase(tweens_, nullptr);
}

void Tweens::beginDue(std::size_t count, Duration by)
{
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.active() || tween.begun_ || tween.start_ > by)
            continue;
        for (const auto& other : tweens_)
            if (other->begun_ && other->owner_ == tween.owner_ && other->active())
                other->yieldTo(tween);
        tween.begin();
        if (by == scheduler_.now())
            tween.show(by);
    }
}

std::size_t Tweens::activeCount() const
{
    return std::ranges::count_if(tweens_, [](const auto& tween) { return tween->active(); });
}

} // namespace mirrowen
