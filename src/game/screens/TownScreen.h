// What the player's own town and a visited one have in common: the map, the rewards that rise over it, and the button
// that leads on to a random player's town.
#pragma once

#include "game/screens/Screen.h"

#include <array>

namespace mirrowen {

class PlusItemNum;
class TownMapSp;

class TownScreen : public Screen {
public:
    static constexpr double MAP_SX = 240;
    static constexpr double MAP_SY = 220;

    using Screen::Screen;

    // A rising "+amount" at a stage position, with one of the Const::TOWN_POP_* icons.
    virtual void showPlusItem(int icon, std::int64_t amount, double x, double y);

    // As the player leaves for another's town.
    void zoomOut();

protected:
    static constexpr double kTravelScale = 1.2;
    static constexpr Placement kSecondSideButton{6, 148}; // under the friend button

    void addMap();
    void addFriendButton();
    void animateMap(); // one frame

    Ref<TownMapSp> townMapSp_;

private:
    std::array<Ref<PlusItemNum>, 5> vPlusItemNumObj_;
    std::size_t plusItemIdx_ = 0;
};

} // namespace mirrowen
