/*
 * Remembers the finger that landed last and counts its release as a tap when it ends, uncancelled,
 * less than kTapTravel from its start.
 */
#include "game/util/Tap.h"

#include "engine/display/Button.h"

namespace mirrowen {

bool TapWatch::endsTap(const TouchEvent& event)
{
    if (const Touch* touch = event.began()) {
        // A second finger replaces the first, and one on a button clears it, so the first one's
        // release no longer counts.
        finger_ = isOnButton(*touch) ? std::nullopt : std::optional(touch->id);
        start_ = touch->position;
        return false;
    }
    const Touch* touch = event.ended();
    if (!touch || touch->id != finger_)
        return false;
    finger_.reset();
    return !touch->cancelled && travelTo(touch->position) < kTapTravel;
}

bool TapWatch::isOnButton(const Touch& touch) const
{
    for (const Node* node = touch.target.get(); node && node != node_; node = node->parent())
        if (dynamic_cast<const Button*>(node))
            return true;
    return false;
}

double TapWatch::travelTo(Point end) const
{
    const Point travel = end - start_;
    if (travel_ == Travel::Any)
        return travel.length();
    return std::abs(travel_ == Travel::Horizontal ? travel.x : travel.y);
}

} // namespace mirrowen
