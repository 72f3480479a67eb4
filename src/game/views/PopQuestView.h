// The quest popup, as the server link calls it.
#pragma once

namespace mirrowen {

class PopQuestView {
public:
    virtual ~PopQuestView() = default;

    // A claim has been paid: plays the sound, reorders the rows and refreshes the tab marks.
    virtual void actReward() = 0;
};

} // namespace mirrowen
