// The toast that announces an achieved quest.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"

namespace mirrowen {

class TopRewardPop : public Popup {
public:
    using Popup::Popup;

    void init(const QuestPtr&) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
