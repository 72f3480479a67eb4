// A row of the favourites or of the like ranking. The player's own entry offers no visit.
#pragma once

#include "game/gameManager/SaveMgr.h"
#include "game/ui/social/PlayerRow.h"

namespace mirrowen {

class PopLikeObj : public PlayerRow {
public:
    explicit PopLikeObj(Type type) : PlayerRow(type, kPointDigits, "likePointIcon0000") {}

private:
    static constexpr int kPointDigits = 6;

    bool canVisit(std::string_view custno) const override
    {
        return !custno.empty() && custno != SaveMgr::getInstance().getCustno();
    }
};

} // namespace mirrowen
