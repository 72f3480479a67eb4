// The building popup. The two updates redraw only while it shows a mill.
#pragma once

#include "game/gameManager/Records.h"

namespace mirrowen {

class PopTownInfoView {
public:
    virtual ~PopTownInfoView() = default;

    virtual void hide() = 0;
    virtual void afterBuyAct(const TownPtr& plot) = 0;
    virtual void updateFeedTime(bool animate = false) = 0;
    virtual void updateFeedPrice() = 0;
};

} // namespace mirrowen
