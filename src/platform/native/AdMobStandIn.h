// In place of the native half of AdMobBridge: an interstitial, a rewarded video and a medium rectangle, which is always
// in the middle of the screen. It has no banners.
#pragma once

#include "platform/native/NativeContext.h"
#include "platform/native/VideoStandIn.h"

namespace mirrowen {

class AdMobStandIn : public NativeContext {
public:
    NativeValue call(std::string_view name, const NativeArguments& arguments) override;

private:
    void showMedium();
    void hideMedium();
    void cacheInterstitial();
    void showInterstitial();
    void initVideo();

    VideoStandIn video_;
    bool mediumPrepared_ = false;
    bool interstitialLoaded_ = false;
};

} // namespace mirrowen
