// The player's own town screen, as the model and the server link call it.
#pragma once

#include "game/gameManager/Records.h"

#include <cstdint>

namespace mirrowen {

class InTownView {
public:
    enum MoveMode { MOVE_NONE, MOVE_SELECT, MOVE_CHANGE };

    virtual ~InTownView() = default;

    // Re-places the buildings of TownMgr's selectTown and changeTown, whose positions have just been swapped.
    virtual void actChangeTown() = 0;
    virtual void setMoveMode(MoveMode mode) = 0;

    // A rising "+amount" at a stage position, with one of the Const::TOWN_POP_* icons.
    virtual void showPlusItem(int icon, std::int64_t amount, double x, double y) = 0;

    virtual void updateFreeMark() = 0;
    virtual void updateHeart() = 0;
    virtual void afterGetHeart(const TownPtr& cage) = 0;
};

} // namespace mirrowen
