// The dialog that asks before quitting.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Main;

class PopExit : public Node {
public:
    void setMain(Main&) {}
};

} // namespace mirrowen
