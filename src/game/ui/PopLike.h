// The favourites and the like ranking.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopLike : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
