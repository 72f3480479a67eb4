#include "game/contest/ContestRun.h"

#include "engine/skeleton/AnimationClock.h"
#include "game/screens/InContest.h"

namespace mirrowen {

void ContestRun::addedToStage()
{
    onFrame(*this, [] { AnimationClock::shared().advance(); });
}

void ContestRun::destroy()
{
    releaseOwned();
    removeChildren();
}

void ContestRun::getResultData()
{
    host_.setResultData({.places = {1, 2, 3}});
}

} // namespace mirrowen
