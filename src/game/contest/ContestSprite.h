// A game on the contest screen. It builds its scene on entering the stage, from the host's teams and nicknames.
// From then until destroy() it begins every frame by advancing the shared skeleton clock, even while it is at rest,
// frozen or over: the host's signs move only by that, and start() and getResultData() arrive inside that advance.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class InContest;

class ContestSprite : public Node {
public:
    // From the end of play to the game's call of the host's finishStart().
    static constexpr double kFinishDelay = 1;

    explicit ContestSprite(InContest& host) : host_(host) {}

    virtual void start(bool /*tutorial*/) {}

    // Stops the game and frees its contents. A game that is simply removed must stop as well.
    virtual void destroy() {}

    // Answers at once, through the host's setResultData().
    virtual void getResultData() {}

protected:
    InContest& host_;
};

} // namespace mirrowen
