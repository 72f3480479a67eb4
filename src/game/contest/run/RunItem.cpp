/*
 * Keeps the flag that says whether an item can be eaten, and signals its sprite.
 */
#include "game/contest/run/RunItem.h"

#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr int kBlinkFrames = 300; // there, and then as long away
constexpr int kEatenFrames = 120;

} // namespace

RunItem::RunItem(Type itemType, Point place) : type(itemType), position(place)
{
    moveFlag_ = true;
}

void RunItem::update()
{
    if (++ti_ < kBlinkFrames)
        return;
    ti_ = 0;
    if (moveFlag_) {
        happened.emit(Event::Leaving);
        delayedCall(*this, kBlinkSeconds, [this] { moveFlag_ = false; });
    } else {
        moveFlag_ = true;
        happened.emit(Event::Returned);
    }
}

void RunItem::eatItem()
{
    moveFlag_ = false;
    // Starts at 180, so update() brings a box back after 120 frames instead of 300; a coin gets no
    // updates and stays away.
    ti_ = kBlinkFrames - kEatenFrames;
    happened.emit(Event::Eaten);
}

} // namespace mirrowen
