// The settings popup.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopSetup : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void hide() override {}
    void actLogout() {}
    void actReset() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
