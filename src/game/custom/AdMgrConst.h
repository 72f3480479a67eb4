// The game's identifiers with the ad networks. Those that this build uses are settings: see MIRROWEN_ADMOB_APP_ID and
// its neighbours in src/CMakeLists.txt.
#pragma once

#include <string_view>

namespace mirrowen {

struct AdMgrConst {
    static const std::string_view admob_app_id;
    static const std::string_view admob_full_id;
    static const std::string_view admob_video_id;
    static const std::string_view admob_exit_id;
    static const std::string_view unity_ads_id;
    static const std::string_view vungle_id;
    static const std::string_view vungle_placement_id;

    // Of other builds.
    static constexpr std::string_view admob_ios_banner{};
    static constexpr std::string_view admob_ios_full{};
    static constexpr std::string_view admob_ios__video_id{}; // NOLINT(bugprone-reserved-identifier): its given name
    static constexpr std::string_view unity_ads_id_ios{};
    static constexpr std::string_view facebook_id{};
};

} // namespace mirrowen
