// The building popup.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"

namespace mirrowen {

class PopTownInfo : public Popup {
public:
    using Popup::Popup;

    void init(const TownPtr&) {}
    void hide() override {}
    void destroy() {}
    void updateDecoTime() {}
    void buyTownObj() {}
    void upgTownObj() {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
