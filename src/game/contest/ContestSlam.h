// The pushing match.
#pragma once

#include "game/contest/ContestSprite.h"

namespace mirrowen {

class ContestSlam : public ContestSprite {
public:
    using ContestSprite::ContestSprite;

    void destroy() override;
    void getResultData() override;

private:
    void addedToStage() override;
};

} // namespace mirrowen
