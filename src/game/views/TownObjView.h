// The building of one plot on the town map.
#pragma once

namespace mirrowen {

class TownObjView {
public:
    virtual ~TownObjView() = default;

    // Redraws it from its plot.
    virtual void init(bool brighten = false, bool visited = false) = 0;
    virtual void playAni(bool playing) = 0;

    // Shows or hides a mill's feed bubble. True when the bubble has just appeared.
    virtual bool update(bool showBubble) = 0;
};

} // namespace mirrowen
