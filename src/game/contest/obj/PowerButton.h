// The button that spends a power-up in either game, with the count of those owned and the pause for the effect.
#pragma once

#include "game/contest/obj/CoolDownButton.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

class InContest;

class PowerButton : public CoolDownButton {
public:
    static constexpr int POWER_MAX_T = 600;

    PowerButton(const Atlas& atlas, NumObj::Style digits); // named "powerButton"

    // Shows the effect over the player's animal. When that is over it runs `powerOn` and takes one power-up.
    void fire(InContest& host, const Node& animal, std::function<void()> powerOn);

    // While the effect shows, a game's frame only advances the skeleton clock. Delayed calls go on.
    bool frozen() const { return frozen_; }

private:
    bool stocked() const override;
    void showCount();

    NumObj& count_;
    bool frozen_ = false;
};

} // namespace mirrowen
