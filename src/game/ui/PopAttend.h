// The daily attendance board.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopAttend : public Popup {
public:
    using Popup::Popup;

    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
