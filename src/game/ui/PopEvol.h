// The evolution popup.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class AnimalAniView;

class PopEvol : public Popup {
public:
    using Popup::Popup;

    void init(const Ref<AnimalAniView>&) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
