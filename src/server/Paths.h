// The URL paths that the server answers.
#pragma once

#include <string_view>

namespace mirrowen::server::paths {

// This and the next three are answered for POST, the two version paths by the same code; kClickLog
// is for GET.
inline constexpr char kAction[] = "/game/mirwo/game_action_v1.2.0.php";
inline constexpr char kUpload[] = "/game/mirwo/user_upload.php";
inline constexpr char kVersionAndroid[] = "/manager/game_action_v1.1.php";
inline constexpr char kVersionIos[] = "/manager/game_action_v1.0.php";
inline constexpr char kClickLog[] = "/minigame/house_icon_log.php";

// Prefixes of GET paths. This one has no final slash because photoPath() begins with one.
inline constexpr std::string_view kPhotos = "/fileupload";
inline constexpr std::string_view kNoticePictures = "/upload/notice/";
inline constexpr std::string_view kPromotionPictures = "/upload/promo/";

} // namespace mirrowen::server::paths
