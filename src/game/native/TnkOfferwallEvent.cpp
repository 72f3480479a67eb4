/*
 * Lets a fixed list of status codes through as events.
 */
#include "game/native/TnkOfferwallEvent.h"

#include <algorithm>
#include <array>

namespace mirrowen {

std::optional<TnkOfferwallEvent> TnkOfferwallEvent::fromStatus(std::string_view code, std::string_view level)
{
    static constexpr std::array kDispatched{
        TNK_FAIL_NO_AD,   TNK_FAIL_NO_IMAGE, TNK_FAIL_TIMEOUT, TNK_FAIL_CANCELED,   TNK_FAIL_SYSTEM,
        TNK_FULL_ONCLOSE, TNK_FULL_ONLOAD,   TNK_VIDEO_ONLOAD, TNK_VIDEO_COMPLETED, TNK_VIDEO_ONCLOSE,
    };
    const auto* type = std::ranges::find(kDispatched, code);
    if (type == kDispatched.end())
        return std::nullopt;
    // The type is taken from the table, not from `code`, so the view points at a string literal
    // and outlives the caller's text.
    return TnkOfferwallEvent{*type, std::string(level)};
}

} // namespace mirrowen
