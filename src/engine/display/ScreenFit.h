// A container for the plain layer that follows the window's size, so that its children are laid out in stage units.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class ScreenFit : public Node {
public:
    ScreenFit();

private:
    void fit();

    Owner fitting_; // apart from the node, so that releasing what the node owns leaves it in place
};

} // namespace mirrowen
