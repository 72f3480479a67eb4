// Taps on things that can also be dragged, such as the boxes of a scrolling list.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

inline constexpr double kTapTravel = 5; // a finger that went this far did not tap

// Follows the touches on one node and tells which of them were taps. A button on the node keeps its touches to itself.
class TapWatch {
public:
    enum class Travel { Any, Horizontal, Vertical }; // the direction in which the finger's travel is measured

    TapWatch(const Node& node, Travel travel) : node_(&node), travel_(travel) {}

    bool endsTap(const TouchEvent& event);

private:
    bool isOnButton(const Touch& touch) const;
    double travelTo(Point end) const;

    const Node* node_;
    Travel travel_;
    std::optional<int> finger_;
    Point start_;
};

// onTap(box, *this, [this, index] { select(index); });
template <class Callback> // void()
Handle onTap(Node& node, const Owner& owner, Callback callback, TapWatch::Travel travel = TapWatch::Travel::Any)
{
    return node.onTouch(
        owner, [watch = TapWatch(node, travel), callback = std::move(callback)](const TouchEvent& event) mutable {
            if (watch.endsTap(event))
                callback();
        });
}

} // namespace mirrowen
