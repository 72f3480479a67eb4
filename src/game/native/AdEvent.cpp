/*
 * Turns a native status code into an AdEvent by looking it up in two tables, and the table that
 * holds the code decides whether the level text goes along. Every type declared in AdEvent stands
 * in exactly one table; a type missing from both would be dropped as unknown.
 */
#include "game/native/AdEvent.h"

#include <algorithm>
#include <array>

namespace mirrowen {

namespace {

constexpr std::array kWithLevel{
    AdEvent::INIT_FAIL,
    AdEvent::BANNER_SHOW_FAIL,
    AdEvent::BANNER_OPENED,
    AdEvent::MEDIUM_SHOW_FAIL,
    AdEvent::MEDIUM_OPENED,
    AdEvent::INTERSTITIAL_SHOW_FAIL,
    AdEvent::INTERSTITIAL_CACHE_FAIL,
};

constexpr std::array kWithoutLevel{
    AdEvent::INIT_OK,
    AdEvent::BANNER_SHOW_OK,
    AdEvent::BANNER_LEFT_APP,
    AdEvent::BANNER_CLOSED,
    AdEvent::MEDIUM_SHOW_OK,
    AdEvent::MEDIUM_LEFT_APP,
    AdEvent::MEDIUM_CLOSED,
    AdEvent::INTERSTITIAL_SHOW_OK,
    AdEvent::INTERSTITIAL_LEFT_APP,
    AdEvent::INTERSTITIAL_CACHE_OK,
    AdEvent::INTERSTITIAL_OPENED,
    AdEvent::INTERSTITIAL_CLOSED,
    AdEvent::VIDEO_INIT_FAIL,
    AdEvent::VIDEO_LOAD_FAIL,
    AdEvent::VIDEO_SHOW_FAIL,
    AdEvent::VIDEO_ISLOAD_FAIL,
    AdEvent::VIDEO_ON_REWARDED,
    AdEvent::VIDEO_AD_CLOSED,
    AdEvent::VIDEO_AD_FAILED_TO_LOAD,
    AdEvent::VIDEO_AD_LEFT_APP,
    AdEvent::VIDEO_AD_LOADED,
    AdEvent::VIDEO_AD_OPENED,
    AdEvent::VIDEO_STARTED,
};

} // namespace

std::optional<AdEvent> AdEvent::fromStatus(std::string_view code, std::string_view level)
{
    // The event takes its type from the table, not from the code passed in, so the view stays
    // valid after the caller's text is gone.
    if (const auto* type = std::ranges::find(kWithLevel, code); type != kWithLevel.end())
        return AdEvent{*type, std::string(level)};
    // The level is dropped here even if it has text. In the branch above an empty level still
    // arrives as an empty string, not as nullopt.
    if (const auto* type = std::ranges::find(kWithoutLevel, code); type != kWithoutLevel.end())
        return AdEvent{*type, std::nullopt};
    return std::nullopt;
}

} // namespace mirrowen
