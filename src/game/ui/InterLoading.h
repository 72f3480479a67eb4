// The overlay that covers a change of screen.
#pragma once

#include "game/main/Layer.h"

namespace mirrowen {

class InterLoading : public Layer {
public:
    using Layer::Layer;

    void init() {}
    void hide() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
