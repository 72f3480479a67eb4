// The running race.
#pragma once

#include "game/contest/ContestSprite.h"

namespace mirrowen {

class ContestRun : public ContestSprite {
public:
    using ContestSprite::ContestSprite;

    void destroy() override;
    void getResultData() override;

private:
    void addedToStage() override;
};

} // namespace mirrowen
