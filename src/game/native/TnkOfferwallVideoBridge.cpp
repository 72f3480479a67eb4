/*
 * Adds the "unity" start call and two more event types to the shared handling.
 */
#include "game/native/TnkOfferwallVideoBridge.h"

namespace mirrowen {

std::string TnkOfferwallVideoBridge::unityAdsInit(std::string_view gameId, bool testMode)
{
    return call("unityads_init", gameId, testMode);
}

void TnkOfferwallVideoBridge::statusArrived(std::string_view code, std::string_view level)
{
    // The base looks for its own codes first; neither type below is among them, so no notice is
    // emitted twice.
    TnkOfferwallCalls::statusArrived(code, level);
    for (const std::string_view type : {UNITY_ADS_COMPLETE, UNITY_ADS_SKIPPED}) {
        if (code == type)
            events.emit({type, std::string(level)});
    }
}

} // namespace mirrowen
