/*
 * Moves one cloud: init scatters it over the ground and a stretch to the right, and enterHandler
 * shifts it by one frame's step.
 */
#include "game/objects/town/CloudObj.h"

#include "game/main/Assets.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kLargestScale = 1.5;
constexpr double kFirstLeadIn = 500; // how far beyond the right edge it may start
constexpr double kLaterLeadIn = 100;
constexpr double kBobHeight = 10;

// In a frame, at scale 1. Larger clouds are slower.
constexpr double kDrift = 0.15;
constexpr double kBobStep = 0.01;

} // namespace

CloudObj::CloudObj(const Rect& ground, int index, int total)
    : Image(Assets::getTown().frame("cloud0000")), rect_(ground), di_(index), total_(total)
{
    alignPivot();
}

void CloudObj::init()
{
    const double across = rng().between(rect_.x, rect_.right());
    setX(across + rng().between(0, kFirstLeadIn));
    // Spreads the clouds evenly in height. With 4 bands on a height of 400, index 1 and a draw of
    // 0.5 give 150 below the top.
    ty_ = rect_.y + (di_ + rng().next()) * rect_.height / total_;
    setY(ty_);

    setScale(rng().between(1, kLargestScale));
    speed_ = kDrift / scaleX();
    ang_ = rng().next();
    angPlus_ = kBobStep / scaleX();
}

void CloudObj::enterHandler()
{
    ang_ += angPlus_;
    setPosition(x() - speed_, ty_ + kBobHeight * std::sin(ang_));
    // Waits a full width past the edge, so the cloud is out of the ground before it jumps.
    if (x() < rect_.x - width())
        comeRound();
}

void CloudObj::comeRound()
{
    setX(rect_.right() + width() + rng().between(0, kLaterLeadIn));
    ty_ = rng().between(rect_.y, rect_.bottom());
    setY(ty_);
}

} // namespace mirrowen
