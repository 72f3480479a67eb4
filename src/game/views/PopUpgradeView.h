// The item upgrade popup, as the server link calls it.
#pragma once

#include "game/net/Messages.h"

namespace mirrowen {

class PopUpgradeView {
public:
    virtual ~PopUpgradeView() = default;

    // Gives the item its new level, removes the materials and plays the effect. The row id may name no item.
    virtual void afterUpgradeItem(const ItemUpgrade& upgrade) = 0;
};

} // namespace mirrowen
