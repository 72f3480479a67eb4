// The server's picture notices.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopImgNotice : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
