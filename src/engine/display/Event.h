// A custom event. It is a value: a listener that wants it after the dispatch keeps a copy.
#pragma once

#include "engine/Geometry.h"

#include <string_view>

namespace mirrowen {

class Event {
public:
    // The type is a constant that outlives the event.
    Event(std::string_view eventType, bool bubbling) : type(eventType), bubbles(bubbling) {}
    virtual ~Event() = default;

    std::string_view type;
    bool bubbles;
};

// What a point of the screen is asked for: a touch, or a turn of the mouse wheel, which some nodes also take where
// nothing of them is drawn.
enum class Reach { Touch, Wheel };

// The wheel was turned over a node.
class WheelEvent : public Event {
public:
    static constexpr std::string_view kType = "wheel";

    WheelEvent(Point at, double turned) : Event(kType, true), position(at), notches(turned) {}

    Point position; // on the stage
    double notches;
};

} // namespace mirrowen
