// The popup that manages animals and items.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"

namespace mirrowen {

class PopAnimalInfo : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*mode*/ = {}, const AnimalPtr& = {}) {}
    void reopen() override { init(); }
    void hide() override { hide(true); }
    void hide(bool /*reopen*/) {}
    void continueEqp() {}
    void actSellItem() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
