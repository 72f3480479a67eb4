// A status notice of the offerwall extension. Each type is the native status code that produces it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

struct TnkOfferwallEvent {
    static constexpr std::string_view QUERY_POINT = "queryPoint";
    static constexpr std::string_view WITHDRAW_POINT = "withdrawPoint";
    static constexpr std::string_view TNK_FAIL_NO_AD = "tnkFailNoAd";
    static constexpr std::string_view TNK_FAIL_NO_IMAGE = "tnkFailNoImage";
    static constexpr std::string_view TNK_FAIL_TIMEOUT = "tnkFailTimeout";
    static constexpr std::string_view TNK_FAIL_CANCELED = "tnkFailCanceled";
    static constexpr std::string_view TNK_FAIL_SYSTEM = "tnkFailSystem";
    static constexpr std::string_view TNK_FULL_ONCLOSE = "tnkOnClose";
    static constexpr std::string_view TNK_FULL_ONLOAD = "tnkFullOnLoad";
    static constexpr std::string_view TNK_VIDEO_ONLOAD = "tnkVideoOnLoad";
    static constexpr std::string_view TNK_VIDEO_COMPLETED = "tnkVideoCompleted";
    static constexpr std::string_view TNK_VIDEO_ONCLOSE = "tnkVideoOnClose";

    // Nothing for any other code, nor for the two about points.
    static std::optional<TnkOfferwallEvent> fromStatus(std::string_view code, std::string_view level);

    std::string_view type;
    std::optional<std::string> data;
};

} // namespace mirrowen
