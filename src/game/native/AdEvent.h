// A status notice of the ad extension. Each type is the native status code that produces it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

// One notice as listeners receive it. AdMobBridge::on() compares the type by its text and hands
// over the whole event, so a listener finds the data there as well.
struct AdEvent {
    // fromStatus() compares these texts exactly, including case, so they have to match what the
    // native side sends. A new code also needs an entry in one of the two tables in AdEvent.cpp,
    // or its notices never become events.
    static constexpr std::string_view INIT_OK = "INIT_OK";
    // Also raised by AdMobBridge::init() itself, with a message of its own as data, when the
    // extension is missing or refuses the call.
    static constexpr std::string_view INIT_FAIL = "INIT_FAIL";
    static constexpr std::string_view BANNER_SHOW_OK = "BANNER_SHOW_OK";
    static constexpr std::string_view BANNER_SHOW_FAIL = "BANNER_SHOW_FAIL";
    static constexpr std::string_view BANNER_LEFT_APP = "BANNER_LEFT_APP";
    static constexpr std::string_view BANNER_OPENED = "BANNER_OPENED";
    static constexpr std::string_view BANNER_CLOSED = "BANNER_CLOSED";
    static constexpr std::string_view MEDIUM_SHOW_OK = "MEDIUM_SHOW_OK";
    static constexpr std::string_view MEDIUM_SHOW_FAIL = "MEDIUM_SHOW_FAIL";
    static constexpr std::string_view MEDIUM_LEFT_APP = "MEDIUM_LEFT_APP";
    static constexpr std::string_view MEDIUM_OPENED = "MEDIUM_OPENED";
    static constexpr std::string_view MEDIUM_CLOSED = "MEDIUM_CLOSED";
    static constexpr std::string_view INTERSTITIAL_SHOW_OK = "INTERSTITIAL_SHOW_OK";
    static constexpr std::string_view INTERSTITIAL_SHOW_FAIL = "INTERSTITIAL_SHOW_FAIL";
    static constexpr std::string_view INTERSTITIAL_LEFT_APP = "INTERSTITIAL_LEFT_APP";
    static constexpr std::string_view INTERSTITIAL_CACHE_OK = "INTERSTITIAL_CACHE_OK";
    static constexpr std::string_view INTERSTITIAL_CACHE_FAIL = "INTERSTITIAL_CACHE_FAIL";
    // Arrives without data, unlike BANNER_OPENED and MEDIUM_OPENED.
    static constexpr std::string_view INTERSTITIAL_OPENED = "INTERSTITIAL_OPENED";
    static constexpr std::string_view INTERSTITIAL_CLOSED = "INTERSTITIAL_CLOSED";
    // None of the video types carries data, the failures included, so a listener cannot learn the
    // level from them.
    static constexpr std::string_view VIDEO_INIT_FAIL = "VIDEO_INIT_FAIL";
    static constexpr std::string_view VIDEO_LOAD_FAIL = "VIDEO_LOAD_FAIL";
    static constexpr std::string_view VIDEO_SHOW_FAIL = "VIDEO_SHOW_FAIL";
    static constexpr std::string_view VIDEO_ISLOAD_FAIL = "VIDEO_ISLOAD_FAIL";
    static constexpr std::string_view VIDEO_ON_REWARDED = "VIDEO_ON_REWARDED";
    static constexpr std::string_view VIDEO_AD_CLOSED = "VIDEO_AD_CLOSED";
    static constexpr std::string_view VIDEO_AD_FAILED_TO_LOAD = "VIDEO_AD_FAILED_TO_LOAD";
    static constexpr std::string_view VIDEO_AD_LEFT_APP = "VIDEO_AD_LEFT_APP";
    static constexpr std::string_view VIDEO_AD_LOADED = "VIDEO_AD_LOADED";
    static constexpr std::string_view VIDEO_AD_OPENED = "VIDEO_AD_OPENED";
    static constexpr std::string_view VIDEO_STARTED = "VIDEO_STARTED";

    // Nothing for a code that is not one of the types.
    static std::optional<AdEvent> fromStatus(std::string_view code, std::string_view level);

    // A view that owns nothing, so it has to point at text that lasts, such as the constants
    // above.
    std::string_view type;
    // Check it before reading: it is nullopt for the types listed in kWithoutLevel.
    std::optional<std::string> data; // the notice's level, for the types that pass it on
};

} // namespace mirrowen
