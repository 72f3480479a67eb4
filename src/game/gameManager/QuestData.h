// One quest: its ladder of goals and rewards from the catalogue, and how far the player has claimed it.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/tables/QuestCatalogue.h"

namespace mirrowen {

class QuestData {
public:
    static constexpr int kNeverAnnounced = -1;

    QuestData(int cate, int type);

    // Levels claimed so far, 0 to maxLv() - 1. The server owns it.
    int nowLv() const { return nowLv_; }
    void setNowLv(int lv);

    int maxLv() const { return static_cast<int>(ladder_.size()) + 1; }
    bool isFinished() const { return nowLv_ == maxLv() - 1; }

    // The level being worked on, with its reward. Null once the quest is finished.
    const QuestStep* currentStep() const { return isFinished() ? nullptr : &ladder_[nowLv_]; }
    int goal() const;

    // In the device's language, for the level being worked on.
    std::string questName() const;
    std::string questDesc() const;

    const int questCate;
    const int questType;

    int popLv = kNeverAnnounced; // the highest level whose toast has been shown

private:
    std::span<const QuestStep> ladder_;
    int nowLv_ = 0;
};

} // namespace mirrowen
