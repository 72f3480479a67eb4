// A layer that opens over the screen and closes again. Most are laid out as if they were the whole stage: the root
// puts their point (240, 400) at the middle of the screen, or a little below, so that they scale about it.
#pragma once

#include "game/main/Layer.h"

namespace mirrowen {

class Popup : public Layer {
public:
    using Layer::Layer;

    virtual void hide() = 0;

    // Closes it on the way to the title screen. Unlike hide(), it starts nothing that usually follows a close.
    virtual void dismiss() { hide(); }

    // Opens it as it was, after the shop that closed it has closed.
    virtual void reopen() {}

    // One link of the start-up chain of heavy popups: builds the contents, then asks the root for the next link.
    void drawScreen();
};

} // namespace mirrowen
