// The contest entry popup, as the server link calls it.
#pragma once

#include "game/net/Messages.h"

namespace mirrowen {

class PopContestView {
public:
    virtual ~PopContestView() = default;

    virtual bool isOpen() const = 0;

    // Charges the entry, rests the line-up and changes to the contest screen. There are always two opponents.
    virtual void readyContest(const std::vector<ContestOpponent>& opponents) = 0;
    virtual void actRemoveLimitContest(int animalIdx) = 0;
    virtual void updatePowerup() = 0;
};

} // namespace mirrowen
