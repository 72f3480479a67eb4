// A gold coin or a feed pellet that pops out of something, falls, lies on the floor and flies to the top bar.
// It only moves and shows itself: the scene pools it, finds it under a finger and credits it.
#pragma once

#include "game/objects/ani/AniSprite.h"
#include "game/objects/farm/FarmRules.h"

namespace mirrowen {

class FarmSpMgr;
class Image;

class CoinObj : public AniSprite {
public:
    explicit CoinObj(FarmSpMgr& scene); // it starts hidden

    // Throws it up from a point, to land near landingY.
    void init(FarmRules::Loot type, std::int64_t value, Point from, double landingY);
    void update();    // one frame
    void startMove(); // only a coin that has landed flies
    void remEvent();  // hides it, with nothing pending

    FarmRules::Loot getType() const { return type_; }
    std::int64_t getCoin() const { return value_; }

private:
    enum class State { Idle, Falling, Landed, Flying };

    void fall();
    void arrive();
    void enter(State state);

    FarmSpMgr& scene_;
    Image& picture_;
    FarmRules::Loot type_ = FarmRules::Loot::Gold;
    std::int64_t value_ = 0;
    State state_ = State::Idle;
    Point speed_; // units a frame
    double landingLine_ = 0;
    int life_ = 0;
};

} // namespace mirrowen
