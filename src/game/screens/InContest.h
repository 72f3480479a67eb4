// The contest screen.
#pragma once

#include "game/screens/Screen.h"

namespace mirrowen {

class InContest : public Screen {
public:
    using Screen::Screen;

    void initialize() override { setVisible(true); }
    void disposeTemporarily() override { releaseContents(); }
    void loadAnimal() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
