/*
 * Moves a fixed row of beads along a straight line, on every frame while leading, and scales to
 * nothing those that do not fit between the two ends.
 */
#include "game/ui/tutorial/DragTrail.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr int kBeads = 16; // enough for the farthest corner of a cage
constexpr double kPitch = 26;
constexpr double kSpeed = 0.9;    // units a frame
constexpr double kClearance = 36; // at both ends

} // namespace

DragTrail::DragTrail()
{
    setTouchable(false);
    setVisible(false);
    for (int i = 0; i < kBeads; ++i)
        place<Image>({0, 0, Anchor::Centre}, Assets::getCommon().frame("trailBead0000"));
}

void DragTrail::lead(Point from, std::function<Point()> goal)
{
    flow(from, goal());
    onFrame(*this, [this, from, goal = std::move(goal)] { flow(from, goal()); });
    setVisible(true);
}

void DragTrail::stop()
{
    enterFrame.disconnect(*this);
    setVisible(false);
}

void DragTrail::flow(Point from, Point to)
{
    // Wrapping by one pitch is seamless: from 25.5 the phase goes to 0.4, and each bead takes over
    // the course of the one ahead.
    travelled_ = std::fmod(travelled_ + kSpeed, kPitch);
    // Keeps the division below from meeting zero.
    const double length = std::max((to - from).length(), 1.0);
    double along = kClearance + travelled_;
    for (const auto& bead : children()) {
        // On a line of 200, a bead at 49 has room 13 and half its size.
        const double room = std::min(along, length - along) - kClearance;
        bead->setScale(std::clamp(room / kPitch, 0.0, 1.0));
        bead->setPosition(from + (to - from) * (along / length));
        along += kPitch;
    }
}

} // namespace mirrowen
