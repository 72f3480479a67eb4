/*
 * Fills the ad identifiers from macros set by the build. The views copy no text, so each macro
 * must expand to a string that lasts as long as the program.
 */
#include "game/custom/AdMgrConst.h"

namespace mirrowen {

const std::string_view AdMgrConst::admob_app_id = MIRROWEN_ADMOB_APP_ID;
const std::string_view AdMgrConst::admob_full_id = MIRROWEN_ADMOB_FULL_ID;
const std::string_view AdMgrConst::admob_video_id = MIRROWEN_ADMOB_VIDEO_ID;
const std::string_view AdMgrConst::admob_exit_id = MIRROWEN_ADMOB_EXIT_ID;
const std::string_view AdMgrConst::unity_ads_id = MIRROWEN_UNITY_ADS_ID;
const std::string_view AdMgrConst::vungle_id = MIRROWEN_VUNGLE_ID;
const std::string_view AdMgrConst::vungle_placement_id = MIRROWEN_VUNGLE_PLACEMENT_ID;

} // namespace mirrowen
