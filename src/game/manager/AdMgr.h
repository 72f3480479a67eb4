// The advertising manager.
#pragma once

#include "game/main/Singleton.h"
#include "game/net/Messages.h"

namespace mirrowen {

class AdMgr : public Singleton<AdMgr> {
public:
    void preLoad() {}
    bool showFullBanner(double /*chance*/ = -1) { return false; }
    void showExit() {}
    void showVideoAd(VideoReward, std::int64_t /*amount*/ = 0) {}
    void showMediumAd(bool) {}
    bool hasVideoAd() const { return false; }
    bool chkVideoDelay() const { return true; }
};

} // namespace mirrowen
