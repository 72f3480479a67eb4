// The heart shop.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopHeartShop : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*key*/) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
