// The player's own town screen, as the model and the server link call it.
#pragma once

namespace mirrowen {

class InTownView {
public:
    virtual ~InTownView() = default;

    // Re-places the buildings of TownMgr's selectTown and changeTown, whose positions have just been swapped.
    virtual void actChangeTown() = 0;
};

} // namespace mirrowen
