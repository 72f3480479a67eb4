// The collection book.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopCollect : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
