// The three owners face to face over the resting game, until a touch fades the panel away.
#pragma once

#include "engine/display/Node.h"
#include "game/contest/ContestTeams.h"

namespace mirrowen {

class VsPanel : public Node {
public:
    explicit VsPanel(const BySide<ContestOwner>& owners);

    Signal<> dismissed; // once, when it has gone

private:
    void pulse();
    void fadeAway();

    Ref<Node> prompt_;
    double pulseAngle_ = 0;
};

} // namespace mirrowen
