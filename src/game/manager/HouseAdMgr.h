// The cross-promotion banner.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class HouseAdMgr : public Node {
public:
    void hide() {}
};

} // namespace mirrowen
