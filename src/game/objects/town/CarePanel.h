// The drawer at the right edge of the building popup that shows a cage's four care objects and their levels.
#pragma once

#include "engine/display/Node.h"

#include <array>

namespace mirrowen {

class Button;
class Clip;
class NumObj;
struct FarmUpgData;

class CarePanel : public Node {
public:
    static constexpr double OP_LEFT_X = 110;  // open
    static constexpr double OP_RIGHT_X = 442; // closed, with only its tab on the stage

    CarePanel();

    // Shows the objects of that cage level, closed.
    void updateFarmOp(const FarmUpgData& level);

private:
    struct Object {
        Ref<Clip> picture;
        Ref<NumObj> level;
    };

    void toggle();
    void setOpen(bool open);

    std::array<Object, 4> objects_;
    Ref<Button> farmOpBtn_;
    bool farmOpLeft_ = false;
};

} // namespace mirrowen
