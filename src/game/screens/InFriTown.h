// Another player's town.
#pragma once

#include "game/screens/Screen.h"

namespace mirrowen {

class InFriTown : public Screen {
public:
    using Screen::Screen;

    void initialize() override { setVisible(true); }
    void disposeTemporarily() override { releaseContents(); }
    void zoomIn() {}
    void zoomOut() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
