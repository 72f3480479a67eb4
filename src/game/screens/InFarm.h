// One cage and its animals.
#pragma once

#include "game/screens/Screen.h"

namespace mirrowen {

class InFarm : public Screen {
public:
    using Screen::Screen;

    void initialize() override { setVisible(true); }
    void disposeTemporarily() override { releaseContents(); }

private:
    void buildContents() override {}
};

} // namespace mirrowen
