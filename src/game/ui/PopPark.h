// The park walks popup.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopPark : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void hide() override { hide(true); }
    void hide(bool /*reopen*/) {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
