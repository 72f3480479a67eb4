// The ranking popup, which BoardMgr hands a fresh list while it is open.
#pragma once

#include "game/gameManager/RankData.h"

namespace mirrowen {

class PopRankView {
public:
    virtual ~PopRankView() = default;

    virtual bool isOpen() const = 0;

    // The list may be longer than the popup has rows.
    virtual void setRankData(ContestType contest, const RankList& rows, int myRank) = 0;
};

} // namespace mirrowen
