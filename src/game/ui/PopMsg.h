// The message box.
#pragma once

#include "game/main/Layer.h"

namespace mirrowen {

class PopMsg : public Layer {
public:
    using Layer::Layer;

    std::string_view type() const { return {}; }
    void destroy(bool /*advance*/ = true) {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
