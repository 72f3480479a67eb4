// The tutorial's tip banner.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class TopMsgPop : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*step*/, bool /*slideIn*/) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
