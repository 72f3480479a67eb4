// One plot of the player's town or of a visited one: what stands on it, at which level, and where.
// The level is kept within the building's range, and a building that cannot exist becomes a plot without one.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/Rows.h"
#include "platform/Owner.h"

#include <string_view>

namespace mirrowen {

class TownObjView;

class TownData {
public:
    explicit TownData(const TownRow& row);

    int lv() const { return lv_; }
    void setLv(int lv);

    // A cage's habitat, empty on an empty plot, or what a decoration pays: one of Const::AREA_*.
    const std::string& area() const { return area_; }
    void setArea(std::string_view area); // to empty a cage, set its level to 0 first

    // The size of a cage's picture, 0 to 3.
    int farmFrm() const;

    bool heartWaits() const { return help != "0"; }
    bool movable() const; // a cage or a decoration

    const int idx;
    const int tidx;         // the order in which plots open
    const std::string type; // one of Const::TOWN_*
    const int type_idx;     // cage number, mill number or decoration kind
    const int va;           // a decoration's production bonus, in percent

    bool townYN;
    int tx;
    int ty;
    std::string help; // who left a heart on this cage; "0" for nobody
    Ref<TownObjView> townObj;

private:
    int lv_ = 0;
    std::string area_;
};

} // namespace mirrowen
