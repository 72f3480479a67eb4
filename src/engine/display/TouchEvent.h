// The fingers on a node. A touch keeps the target it began on, and that target's ancestors, until it ends.
#pragma once

#include "engine/Geometry.h"
#include "platform/Input.h"
#include "platform/Owner.h"

#include <span>

namespace mirrowen {

class Node;

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position; // in stage coordinates, also for a node of the plain layer
    Point previous;
    Ref<Node> target;
    bool cancelled = false; // it was ended by a deactivation, not by lifting the finger

    Point locationIn(const Node& space) const;
    Point previousLocationIn(const Node& space) const;
    Point movementIn(const Node& space) const;
};

class TouchEvent {
public:
    explicit TouchEvent(std::span<const Touch> touches) : touches_(touches) {}

    // Every touch on the listening node or its children. Those that did not change are Stationary.
    std::span<const Touch> touches() const { return touches_; }

    // The first touch in a phase, or null.
    const Touch* find(TouchPhase phase) const;
    const Touch* began() const { return find(TouchPhase::Began); }
    const Touch* moved() const { return find(TouchPhase::Moved); }
    const Touch* ended() const { return find(TouchPhase::Ended); }

private:
    std::span<const Touch> touches_;
};

} // namespace mirrowen
