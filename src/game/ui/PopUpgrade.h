// The item upgrade popup.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"

namespace mirrowen {

class PopUpgrade : public Popup {
public:
    using Popup::Popup;

    void init(const ItemPtr&) {}
    void hide() override {}
    void actUpgrade() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
