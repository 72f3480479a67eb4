// The shop.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopShop : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*tab*/) {}
    void hide() override {}
    void updateFreeMark() {}
    void buyItem(std::string_view /*tab*/, int /*index*/) {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
