// The game's one message box, and the loading cover that it fronts.
// A message's key fixes its text, its buttons, what OK does and which values it takes.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/net/Messages.h"
#include "platform/Owner.h"

#include <string>
#include <string_view>
#include <variant>

namespace mirrowen {

class AnimalAniView;

// One value of a message: a number (an amount, price, row or slot level), a text, a record, or a plan or summary.
struct MsgValue : std::variant<std::monostate, std::int64_t, std::string, AnimalPtr, ItemPtr, TownPtr,
                               Ref<AnimalAniView>, FeedPlan, RewardSummary> {
    using variant::variant;
    MsgValue(std::string_view text) : variant(std::string(text)) {}
};

class PopMsgView {
public:
    virtual ~PopMsgView() = default;

    // Shows the message now, in place of any that is open.
    virtual void init(std::string_view key, const MsgValue& first = {}, const MsgValue& second = {}) = 0;

    // Shows are not counted: one hide ends them all.
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
};

} // namespace mirrowen
