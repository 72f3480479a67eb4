// What stands on a race track, as the rules see it. None of these has a picture: the sprites listen to them.
#pragma once

#include "game/contest/Collision.h"
#include "platform/Owner.h"

namespace mirrowen {

class RunObj : public Owner {
public:
    // An item can be eaten, a hurdle stands, a runner runs.
    bool moveFlag() const { return moveFlag_; }

protected:
    bool moveFlag_ = false;
};

// One that others bounce off.
class RunHitObj : public RunObj, public ContestBody {
public:
    double distanceTo(Point place) const { return (place - position).length(); }

protected:
    explicit RunHitObj(const ContestBody& body) : ContestBody(body) {}
};

} // namespace mirrowen
