// The icon of another game in the exit dialog. It fetches its own picture, and a tap on it is logged and opens its
// link.
#pragma once

#include "engine/display/Node.h"
#include "game/net/Messages.h"

namespace mirrowen {

class ExitIconSlot : public Node {
public:
    explicit ExitIconSlot(ExitIcon icon);

private:
    void load();
    void linkHouseIcon();

    ExitIcon icon_;
    int cnt_ = 0; // retries used
};

} // namespace mirrowen
