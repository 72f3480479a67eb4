// All running tweens. They follow the scheduler's time, so they go on while the game is deactivated.
#pragma once

#include "engine/tween/Tween.h"

namespace mirrowen {

class Scheduler;

class Tweens {
public:
    explicit Tweens(const Scheduler& scheduler) : scheduler_(scheduler) {}

    // A tween of an owner that is no node, through Tween::value(). Nodes have Node::tween().
    Tween& start(const Owner& owner, double seconds) { return add(owner, nullptr, seconds); }
    Tween& startOn(Node& node, double seconds);

    void cancel(const Owner& owner);
    void advance();
    std::size_t activeCount() const;

private:
    Tween& add(const Owner& owner, Node* node, double seconds);
    void beginDue(std::size_t count, Duration by);

    const Scheduler& scheduler_;
    Duration shownAt_{};
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace mirrowen
