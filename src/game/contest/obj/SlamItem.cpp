/*
 * Takes an item through one appearance: thrown or popped in by init(), moved and aged by update(),
 * and ended by destroy(), after which init() can use it again. moveFlag goes up only after the
 * landing or the pop-in.
 */
#include "game/contest/obj/SlamItem.h"

#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kLandingSpread = 30; // above or below where it was thrown
constexpr double kMostDrift = 2;
constexpr double kLeastRise = 7;
constexpr double kExtraRise = 3;
constexpr double kGravity = 0.4;

} // namespace

void SlamItem::init(Point at)
{
    position = at;
    if (type == Type::Box) {
        state_ = State::Standing;
        delayedCall(*this, kPopInSeconds, [this] { moveFlag = true; });
    } else {
        launch();
    }
    appeared.emit();
}

void SlamItem::launch()
{
    state_ = State::Flying;
    // A draw of 0.5 lands it level with the throw, and 0 lands it 30 higher.
    landingLine_ = position.y + 2 * kLandingSpread * rng().next() - kLandingSpread;
    flight_.x = 2 * kMostDrift * rng().next() - kMostDrift;
    flight_.y = -kLeastRise - kExtraRise * rng().next();
    life_ = MOVE_T;
}

void SlamItem::update()
{
    if (state_ == State::Flying)
        fly();
    // The landing frame already counts towards life_. A standing box does not age.
    if (state_ == State::Ageing && --life_ == 0)
        destroy();
}

void SlamItem::fly()
{
    position = position + flight_;
    flight_.y += kGravity;
    // The landing line can lie above the start, so a rising item must not count as landed.
    if (position.y > landingLine_ && flight_.y > 0) {
        state_ = State::Ageing;
        moveFlag = true;
        landed.emit();
    }
}

void SlamItem::eatItem()
{
    taken.emit();
    destroy();
}

void SlamItem::destroy()
{
    state_ = State::Idle;
    moveFlag = false;
    gone.emit();
}

} // namespace mirrowen
