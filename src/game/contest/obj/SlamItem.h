// A ruby or coin that flies out of a slam and lies in the ring for a while, or the item box. The match uses each
// one again and again. These are its rules; SlamItemSprite is its look.
#pragma once

#include "game/contest/obj/SlamObj.h"
#include "platform/Signal.h"

namespace mirrowen {

class SlamItem : public SlamObj {
public:
    enum class Type { Ruby, Coin, Box };

    static constexpr int MOVE_T = 800; // frames on the ground
    static constexpr double kPopInSeconds = 0.3;

    explicit SlamItem(Type itemType) : type(itemType) {}

    // A ruby or coin is thrown up from there, with three draws. The box pops in there.
    void init(Point at);
    void update(); // one frame
    void eatItem();
    void destroy();

    bool idle() const { return state_ == State::Idle; }

    const Type type;

    Signal<> appeared;
    Signal<> landed;
    Signal<> taken;
    Signal<> gone; // taken, expired or replaced

private:
    enum class State { Idle, Flying, Ageing, Standing };

    void launch();
    void fly();

    State state_ = State::Idle;
    Point flight_;
    double landingLine_ = 0;
    int life_ = 0;
};

} // namespace mirrowen
