// The player's 51 quests. Progress is never stored but measured from the model when it is asked for; the server
// records the claims, and the device only which achievements it has announced.
#pragma once

#include "game/gameManager/QuestData.h"
#include "game/gameManager/Rows.h"
#include "game/main/Singleton.h"

namespace mirrowen {

class QuestMgr : public Singleton<QuestMgr>, public QuestCatalogue {
public:
    void init();
    void initData(const QuestInfo& info);

    QuestPtr getQuestData(int cate, int index) const; // null for an unknown quest

    // Whether the next level can be claimed now: of one quest, of any, or of any in one category.
    bool chkQuestClear(int cate, int index) const;
    bool getQuestClearFlag() const { return getNormalQuestClearFlag() || getColQuestClearFlag(); }
    bool getNormalQuestClearFlag() const { return anyClaimable(QUEST_CATE_NORMAL); }
    bool getColQuestClearFlag() const { return anyClaimable(QUEST_CATE_COL); }

    // "7/10"; empty once the quest is finished.
    std::string getClearStat(int cate, int index) const;

    // For a quest that can be claimed: shows its toast, once for each level.
    void chkQuestPop(int cate, int index);
    void announceIfCleared(int cate, int index); // the same, for any quest
    void saveLocalData() const;

    // The category's progress string as it will be once that quest's next level is claimed.
    std::string getSaveStr(int cate, int index) const;

private:
    friend Singleton;
    QuestMgr() { init(); }

    bool anyClaimable(int cate) const;

    std::array<std::vector<QuestPtr>, 2> quests_; // by category
};

} // namespace mirrowen
