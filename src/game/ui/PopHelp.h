// The help popup.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopHelp : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*topic*/ = {}) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
