// The other revision of the offerwall extension's interface. It has no test call, and can also play the videos of the
// "unity" network, which AdMgr reaches directly.
#pragma once

#include "game/main/Singleton.h"
#include "game/native/TnkOfferwallCalls.h"

namespace mirrowen {

class TnkOfferwallVideoBridge : public Singleton<TnkOfferwallVideoBridge>, public TnkOfferwallCalls {
public:
    static constexpr double VERSION = 1.12;

    // The two event types that only this revision dispatches.
    static constexpr std::string_view UNITY_ADS_COMPLETE = "unityAdsComplete";
    static constexpr std::string_view UNITY_ADS_SKIPPED = "unityAdsSkipped";

    std::string unityAdsInit(std::string_view gameId, bool testMode = false);
    std::string unityAdsIsLoaded() const { return call("unityads_isLoaded"); }
    std::string unityAdsShow() { return call("unityads_show"); }

private:
    friend Singleton;
    TnkOfferwallVideoBridge() : TnkOfferwallCalls("TnkOfferwallVideoBridge") {}

    void statusArrived(std::string_view code, std::string_view level) override;
};

} // namespace mirrowen
