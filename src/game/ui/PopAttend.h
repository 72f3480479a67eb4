// The daily attendance board: today's place in a cycle of seven days, and today's rubies. It only displays; the reply
// that opens it also pays. It shows once in a run, so it keeps nothing when it closes.
#pragma once

#include "game/ui/Popup.h"
#include "game/views/PopAttendView.h"

namespace mirrowen {

class PopAttend : public Popup, public PopAttendView {
public:
    explicit PopAttend(Game& game);

    void init(int attendCount, std::int64_t ruby, bool event) override;
    void hide() override;

private:
    void buildContents() override;
    void addDays();
    std::string rewardText() const;

    int rewardDay_ = 0;          // today's slot, 0 to 6
    std::int64_t cashValue_ = 0; // 0 when today's rubies were paid earlier
    bool evtFlag_ = false;
};

} // namespace mirrowen
