// An angel that flies across the cage above its shadow. The fever angel also hops about while the fever lasts.
// It only moves and shows itself: the scene decides what a touch on it does.
#pragma once

#include "game/main/Const.h"
#include "game/objects/ani/AniSprite.h"

namespace mirrowen {

class ArrowObj;
class Clip;

class AngelObj : public AniSprite {
public:
    enum class Type { Fever = Const::ANGEL_FEVER, Event = Const::ANGEL_EVENT };

    explicit AngelObj(Type type); // it starts hidden

    bool roams() const override { return true; }

    void show(); // starts a crossing, from either side
    void startFever();
    void hit();
    void hide(); // it leaves at the nearer side

    bool chkHit(Point stage) const;

private:
    void hop();
    void stopMoving();
    Tween& flyTo(double toX, double seconds);

    Node& holder_;
    Clip& body_;
    ArrowObj& pointer_;
    Handle nextHop_;
};

} // namespace mirrowen
