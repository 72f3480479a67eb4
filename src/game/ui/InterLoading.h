// The overlay that covers a change of screen, with a tip drawn at random. It takes every touch while it shows.
#pragma once

#include "game/main/Layer.h"

namespace mirrowen {

class TextField;

class InterLoading : public Layer {
public:
    using Layer::Layer;

    void init();
    void hide();

private:
    void buildContents() override;

    Ref<TextField> tip_;
    Handle pendingHide_;
};

} // namespace mirrowen
