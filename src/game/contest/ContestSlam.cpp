#include "game/contest/ContestSlam.h"

#include "engine/skeleton/AnimationClock.h"
#include "game/screens/InContest.h"

namespace mirrowen {

void ContestSlam::addedToStage()
{
    onFrame(*this, [] { AnimationClock::shared().advance(); });
}

void ContestSlam::destroy()
{
    releaseOwned();
    removeChildren();
}

void ContestSlam::getResultData()
{
    host_.setResultData({.places = {1, 2, 3}});
}

} // namespace mirrowen
