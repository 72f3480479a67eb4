// One server action, declared: what is sent, whether the player waits for it, and what each kind of answer does.
// An answer without a handler changes nothing and shows nothing.
#pragma once

#include "game/net/Fields.h"
#include "game/net/Outcomes.h"
#include "game/net/Reply.h"

#include <functional>

namespace mirrowen::net {

// The codes of a reply. Some mean different things to different actions.
inline constexpr std::string_view kSuccess = "TRUE";
inline constexpr std::string_view kNoCode;
inline constexpr std::string_view kRefused = "E1001";
inline constexpr std::string_view kHeartsShort = "E1003";
inline constexpr std::string_view kRubiesShort = "E3001";
inline constexpr std::string_view kAnimalRefused1 = "E4001";
inline constexpr std::string_view kAnimalRefused2 = "E4002";
inline constexpr std::string_view kAnimalRefused3 = "E4003";
inline constexpr std::string_view kSlotsAtLimit = "E5001";
inline constexpr std::string_view kAccountRefused = "E6001";
inline constexpr std::string_view kNoEvent = "E6001";
inline constexpr std::string_view kEventTaken = "E6002";
inline constexpr std::string_view kPlayerUnavailable = "E7001";

// What goes with the flag and the action's own keys.
enum class Envelope {
    Bare,
    Player, // custno
    Wallet, // custno, and the gold and feed that only the device knows
};

enum class Cover { Shown, None };

using Handler = std::function<void(const Reply&)>;

struct Refusal {
    std::string_view code;
    Handler handler;
};

struct Action {
    std::string_view flag;
    Fields keys;
    Envelope envelope = Envelope::Player;
    Cover cover = Cover::Shown;
    Handler onSuccess;
    std::vector<Refusal> refusals;
    Handler otherwise;                    // for every code that has no handler above, "TRUE" included
    std::function<void()> onLost = kStay; // an I/O error, a time-out, or a body that is not a reply
};

} // namespace mirrowen::net
