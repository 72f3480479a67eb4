// The data-transfer code popup.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopDataCode : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*mode*/, std::string_view /*code*/ = {}) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
