// The first-run tutorial.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class TutorialSp : public Popup {
public:
    using Popup::Popup;

    void init(std::string_view /*step*/) {}
    std::string_view getType() const { return {}; }
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
