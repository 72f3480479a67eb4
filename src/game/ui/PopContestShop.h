// The power-up shop.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopContestShop : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void hide() override { hide(true); }
    void hide(bool /*reopen*/) {}
    void destroy() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
