/*
 * Collects the wanted changes as tracks, one for each number, and then plays them against the
 * clock. The chained calls only record. Tweens later lets older tweens of the same owner yield,
 * calls begin() to read the starting values, and calls show() on its ticks until the tween ends.
 * Tracks are matched between tweens by name.
 */
#include "engine/tween/Tween.h"

#include "engine/display/Node.h"

#include <algorithm>

namespace mirrowen {

Tween::Tween(const Owner& owner, Node* node, Duration start, Duration length)
    : Pending(owner), owner_(&owner), node_(node), start_(start), length_(length), completionLease_(owner)
{
}

Tween& Tween::x(double to)
{
    return nodeValue("x", &Node::x, &Node::setX, to);
}

Tween& Tween::y(double to)
{
    return nodeValue("y", &Node::y, &Node::setY, to);
}

Tween& Tween::scaleX(double to)
{
    return nodeValue("scaleX", &Node::scaleX, &Node::setScaleX, to);
}

Tween& Tween::scaleY(double to)
{
    return nodeValue("scaleY", &Node::scaleY, &Node::setScaleY, to);
}

Tween& Tween::rotation(double to)
{
    return nodeValue("rotation", &Node::rotation, &Node::setRotation, to);
}

Tween& Tween::alpha(double to)
{
    return nodeValue("alpha", &Node::alpha, &Node::setAlpha, to);
}

Tween& Tween::brightness(double to)
{
    return nodeValue("brightness", &Node::brightness, &Node::setBrightness, to);
}

Tween& Tween::saturation(double to)
{
    return nodeValue("saturation", &Node::saturation, &Node::setSaturation, to);
}

// With a single point there are no controls and the path is straight. An empty list makes at()
// throw, since its size less one wraps round to a huge index.
Tween& Tween::bezier(const std::vector<Point>& controlsThenEnd)
{
    position(controlsThenEnd.at(controlsThenEnd.size() - 1));
    for (std::size_t i = 0; i + 1 < controlsThenEnd.size(); ++i) {
        // position() has just added x and then y, so those are the last two tracks.
        tracks_[tracks_.size() - 2].controls.push_back(controlsThenEnd[i].x);
        tracks_.back().controls.push_back(controlsThenEnd[i].y);
    }
    return *this;
}

Tween& Tween::value(std::string_view name, std::function<double()> get, std::function<void(double)> set, double to)
{
    tracks_.push_back({name, std::move(get), std::move(set), to});
    return *this;
}

// The node is null for tweens made through Tweens::start(), which must use value() instead.
Tween& Tween::nodeValue(std::string_view name, double (Node::*get)() const, void (Node::*set)(double), double to)
{
    if (!node_)
        throw std::logic_error("only a node's tween has the properties of a node");
    return value(name, std::bind_front(get, node_), std::bind_front(set, node_), to);
}

Tween& Tween::ease(Ease curve)
{
    ease_ = curve;
    return *this;
}

// Calls add up, and the end moves along with the start because the length stays the same.
Tween& Tween::delay(double seconds)
{
    start_ += toDuration(seconds);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> call)
{
    onUpdate_ = std::move(call);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call)
{
    onComplete_ = std::move(call);
    return *this;
}

// Replaces the lease on the tween's own owner, so completion then depends on this owner's lease.
Tween& Tween::onComplete(const Owner& owner, std::function<void()> call)
{
    completionLease_ = Lease(owner);
    return onComplete(std::move(call));
}

void Tween::begin()
{
    begun_ = true;
    for (Track& track : tracks_)
        track.from = track.get();
}

// If x and y are running and a newer tween names x, y goes on alone. Once y is taken over too, the
// tween ends without completing.
void Tween::yieldTo(const Tween& newer)
{
    for (Track& track : tracks_)
        track.takenOver |= std::ranges::count(newer.tracks_, track.name, &Track::name) > 0;
    // A tween without tracks, used as a mere timer, must not end here, and all_of is true for an
    // empty list.
    ended |= !tracks_.empty() && std::ranges::all_of(tracks_, &Track::takenOver);
}

void Tween::show(Duration now)
{
    const auto pinned = lease.pin();
    // At the end the exact target is set, free of rounding. It also keeps a tween of zero length
    // from dividing by zero.
    const bool finished = now >= start_ + length_;
    const double progress = finished ? 1 : eased(ease_, toSeconds(now - start_) / toSeconds(length_));
    // A setter or callback may cancel this tween, so active() is asked again before each further
    // call.
    for (const Track& track : tracks_)
        if (!track.takenOver && active())
            track.set(finished ? track.to : track.at(progress));
    if (onUpdate_ && active())
        onUpdate_();
    if (!finished || !active())
        return;

    // Set before the callback, so that code run from it finds this tween already over.
    ended = true;
    if (onComplete_ && completionLease_.valid()) {
        const auto alsoPinned = completionLease_.pin();
        onComplete_();
    }
}

double Tween::Track::at(double progress) const
{
    if (controls.empty())
        return from + (to - from) * progress;

    // One quadratic curve for each control point, joined halfway between neighbouring ones.
    const int last = static_cast<int>(controls.size()) - 1;
    const double along = progress * (last + 1);
    // Back and elastic curves push progress outside 0 to 1. The clamp then keeps the first or last
    // piece, and t runs past its ends to overshoot.
    const int piece = std::clamp(static_cast<int>(along), 0, last);
    const double t = along - piece;
    const double control = controls[piece];
    // With from 0, controls 10 and 30 and to 40, the pieces join at 20. Progress 0.25 gives piece
    // 0 and t 0.5, hence 0 + 5 + 5 = 10. Joining at midpoints keeps the direction smooth.
    const double first = piece == 0 ? from : (controls[piece - 1] + control) / 2;
    const double end = piece == last ? to : (control + controls[piece + 1]) / 2;
    return (1 - t) * (1 - t) * first + 2 * t * (1 - t) * control + t * t * end;
}

} // namespace mirrowen
