// The player's own town.
#pragma once

#include "game/screens/Screen.h"

namespace mirrowen {

class InTown : public Screen {
public:
    using Screen::Screen;

    void initialize() override { setVisible(true); }
    void disposeTemporarily() override { releaseContents(); }
    void zoomOut() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
