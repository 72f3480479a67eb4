// One of the five screens. The root sets up one at a time, and releases it before it sets up the next.
#pragma once

#include "game/main/Layer.h"

namespace mirrowen {

class Screen : public Layer {
public:
    using Layer::Layer;

    virtual void initialize() = 0;
    virtual void disposeTemporarily() = 0;
};

} // namespace mirrowen
