// The contest screen, as the server link calls it.
#pragma once

#include "game/net/Messages.h"

namespace mirrowen {

class InContestView {
public:
    virtual ~InContestView() = default;

    virtual void showContestResult(const ContestStanding& standing) = 0;
};

} // namespace mirrowen
