// How an action says no. It throws, and the service undoes whatever the action had changed.
#pragma once

#include <string_view>

namespace mirrowen::server {

namespace errors {
inline constexpr std::string_view kSuccess = "TRUE";
inline constexpr std::string_view kRefused = "E1001";
inline constexpr std::string_view kDeclined = "E1002"; // where the game gives "E1001" another meaning
inline constexpr std::string_view kDrawLacksRubies = "E1001";
inline constexpr std::string_view kLacksHearts = "E1003";
inline constexpr std::string_view kLacksRubies = "E3001";
inline constexpr std::string_view kAnimalRefused = "E4001";
inline constexpr std::string_view kSlotsAtLimit = "E5001";
inline constexpr std::string_view kAccountRefused = "E6001";
inline constexpr std::string_view kNoShareEvent = "E6001";
inline constexpr std::string_view kAlreadyShared = "E6002";
inline constexpr std::string_view kSocialRefused = "E7001";
inline constexpr std::string_view kNoReply = "none"; // an HTTP error, where a refusal would wipe the device's saves
} // namespace errors

struct Refusal {
    std::string_view code; // empty: the action's usual one
};

inline void require(bool condition, std::string_view code = {})
{
    if (!condition)
        throw Refusal{code};
}

} // namespace mirrowen::server
