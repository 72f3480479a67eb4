// An obstacle beside the coins. It never moves, but keeps the velocity that each bounce gives it for the next one.
#pragma once

#include "game/contest/run/RunObj.h"
#include "platform/Signal.h"

namespace mirrowen {

class RunHurdle : public RunHitObj {
public:
    explicit RunHurdle(Point place); // draws its look

    char look() const { return look_; } // 'A', 'B' or 'C'

    void destroyHurdle();

    Signal<> smashed;

private:
    const char look_;
};

} // namespace mirrowen
