// The like popup, which BoardMgr hands a fresh list while it is open.
#pragma once

#include "game/gameManager/RankData.h"

namespace mirrowen {

class PopLikeView {
public:
    virtual ~PopLikeView() = default;

    virtual bool isOpen() const = 0;

    // The list may be longer than the popup has rows.
    virtual void setLikeData(LikeCate category, const RankList& rows, int myRank) = 0;
};

} // namespace mirrowen
