// The top bar.
#pragma once

#include "game/main/Layer.h"

namespace mirrowen {

class TopInter : public Layer {
public:
    using Layer::Layer;

    void init() {}
    void hide() {}
    void setSubBtn(bool) {}
    void updateQuestNewMark() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
