#include "engine/display/TouchDispatcher.h"

#include "engine/display/Node.h"

namespace mirrowen {

void TouchDispatcher::Finger::change(TouchPhase phase)
{
    touch.phase = phase;
    touch.previous = touch.position;
    if (phase != TouchPhase::Stationary)
        touch.position = latest;
}

void TouchDispatcher::begin(int id, Point position, Node& target)
{
    Finger finger{{id, TouchPhase::Began, position, position, target}, Lineage(target), position};

    // The window can lose a release, to another window that grabs the mouse for instance.
    if (Finger* lost = find(id)) {
        lost->doomed = true;
        deliver();
    }
    fingers_.push_back(std::move(finger));
    deliver();
}

void TouchDispatcher::move(int id, Point position)
{
    if (Finger* finger = find(id))
        finger->latest = position;
}

void TouchDispatcher::end(int id, Point position)
{
    // A flick that fits between two frames is still a move and then an end, and never looks like a tap.
    if (Finger* finger = find(id); finger && finger->latest != finger->touch.position) {
        finger->change(TouchPhase::Moved);
        deliver();
    }
    if (Finger* finger = find(id)) {
        finger->latest = position;
        finger->change(TouchPhase::Ended);
        deliver();
    }
}

void TouchDispatcher::deliverMoves()
{
    for (Finger& finger : fingers_)
        if (finger.latest != finger.touch.position)
            finger.change(TouchPhase::Moved);
    deliver();
}

void TouchDispatcher::cancel(const Node& root)
{
    for (Finger& finger : fingers_)
        finger.doomed |= finger.lineage.includes(root);
    if (!delivering_)
        deliver();
}

TouchDispatcher::Finger* TouchDispatcher::find(int id)
{
    const auto found = std::ranges::find_if(fingers_, [id](const Finger& finger) { return finger.touch.id == id; });
    return found == fingers_.end() ? nullptr : &*found;
}

void TouchDispatcher::deliver()
{
    deliverChanges();

    // One at a time, because a handler that sees several ends in one event may heed only the first.
    while (std::ranges::any_of(fingers_, &Finger::doomed)) {
        const auto doomed = std::ranges::find_if(fingers_, &Finger::doomed);
        doomed->touch.cancelled = true;
        doomed->change(TouchPhase::Ended);
        deliverChanges();
    }
}

void TouchDispatcher::deliverChanges()
{
    // Also after a handler has thrown, no change is told twice.
    struct Delivery {
        TouchDispatcher& self;

        ~Delivery()
        {
            std::erase_if(self.fingers_, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
            for (Finger& finger : self.fingers_)
                finger.change(TouchPhase::Stationary);
            self.delivering_ = false;
        }
    } const delivery{*this};
    delivering_ = true;

    for (const Ref<Node>& node : nodesToTell()) {
        std::vector<Touch> touches;
        for (const Finger& finger : fingers_)
            if (finger.lineage.includes(*node))
                touches.push_back(finger.touch);
        const TouchEvent event(touches);
        node->touchArrived(event);
        node->touched.emit(event);
    }
}

// Each node once, and after all its descendants.
std::vector<Ref<Node>> TouchDispatcher::nodesToTell() const
{
    std::vector<Ref<Node>> nodes;
    for (const Finger& finger : fingers_) {
        if (finger.touch.phase == TouchPhase::Stationary)
            continue;
        for (const Ref<Node>& node : finger.lineage.nodes()) {
            std::erase(nodes, node);
            nodes.push_back(node);
        }
    }
    return nodes;
}

} // namespace mirrowen
