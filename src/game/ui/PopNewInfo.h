// The reveal of drawn and evolved animals and items.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"

namespace mirrowen {

class PopNewInfo : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*type*/, const AnimalList&) {}
    void init(std::string_view /*type*/, const ItemList&) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
