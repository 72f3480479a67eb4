// Whatever an animal of the pushing match can aim at: another animal, an item or a fixed point.
// Positions are the ring's: its centre is the origin.
#pragma once

#include "engine/Geometry.h"
#include "platform/Owner.h"

namespace mirrowen {

class SlamObj : public Owner {
public:
    SlamObj() = default;
    explicit SlamObj(Point at) : position(at) {}

    // Others aim a little beside an animal, so that a pushing contest does not stay on one line. Two draws, x first.
    void setRandPos();
    Point aimPoint() const { return position + aimOffset_; }

    Point position;
    bool moveFlag = false; // in play; a fixed point never is

private:
    Point aimOffset_;
};

} // namespace mirrowen
