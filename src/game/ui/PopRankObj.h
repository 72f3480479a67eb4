// A row of a contest ranking. Every listed town can be visited, the player's own too.
#pragma once

#include "game/ui/social/PlayerRow.h"

namespace mirrowen {

class PopRankObj : public PlayerRow {
public:
    explicit PopRankObj(Type type) : PlayerRow(type, kPointDigits, "rankPointIcon0000") {}

private:
    static constexpr int kPointDigits = 7;

    bool canVisit(std::string_view custno) const override { return !custno.empty(); }
};

} // namespace mirrowen
