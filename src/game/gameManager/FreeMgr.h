// The waits that pace free income: the two free draws, and the rewards of the town's decorations.
#pragma once

#include "game/gameManager/Rows.h"
#include "game/gameManager/SaveRecords.h"
#include "game/gameManager/tables/DecoRules.h"
#include "game/main/Singleton.h"

namespace mirrowen {

class FreeMgr : public Singleton<FreeMgr>, public DecoRules {
public:
    // Takes the server's times, merges the decorations file in and saves it.
    void setFreeInfo(const FreeInfo& info);

    bool isAnmaiFreeDraw() const;
    bool isItemFreeDraw() const;

    // Sets when a kind last paid, without saving. 0 makes its reward ready at once.
    void setDecoT(int kind, std::int64_t time);
    const DecoTimes& getDecoTObj() const { return decoTimes_; }
    bool isRewardDeco(int kind) const;

    // The time left to the next reward, in markup, to stand in front of the reward's name.
    std::string getDewardDecoStr(int kind) const;

    // When the last free draws were made.
    std::int64_t free_a_t = 0;
    std::int64_t free_i_t = 0;

private:
    friend Singleton;
    FreeMgr() = default;

    std::int64_t secondsToReward(int kind) const;

    DecoTimes decoTimes_{};
};

} // namespace mirrowen
