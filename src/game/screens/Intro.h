// The title screen.
#pragma once

#include "game/screens/Screen.h"

namespace mirrowen {

class Intro : public Screen {
public:
    using Screen::Screen;

    void initialize() override { setVisible(true); }
    void disposeTemporarily() override { releaseContents(); }
    void setProgressTxt(std::string_view, double) {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
