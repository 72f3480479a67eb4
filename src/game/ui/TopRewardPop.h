// The toast that slides down to announce a reached quest level. Announcements that come while it shows wait their turn.
#pragma once

#include "game/gameManager/Records.h"
#include "game/main/Layer.h"

#include <deque>

namespace mirrowen {

class TextField;

class TopRewardPop : public Layer {
public:
    using Layer::Layer;

    void init(const QuestPtr& quest);
    void hide();
    void closeAll(); // and forgets those that wait

private:
    void buildContents() override;
    void showNext();

    std::deque<QuestPtr> waiting_;
    Ref<TextField> text_;
    Handle nextStep_;
};

} // namespace mirrowen
