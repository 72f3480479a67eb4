// The advertising manager: interstitials on changes of screen, the exit dialog's rectangle, and rewarded videos from
// three networks, whose rewards it asks of the server.
#pragma once

#include "game/main/Singleton.h"
#include "game/views/AdMgrView.h"
#include "platform/native/UnityAdsStandIn.h"
#include "platform/native/VungleStandIn.h"

#include <optional>

namespace mirrowen {

class Main;

class AdMgr : public Singleton<AdMgr>, public Owner, public AdMgrView {
public:
    void setMain(Main& main);

    // At launch: sets up every network and the offerwalls, and requests the first interstitial.
    void preLoad();

    // With the server's version answer.
    void init(const AdSettings& settings) override;

    // One roll, by default at the server's chance. After true, wait for Game::backChangeScreen().
    bool showFullBanner(std::optional<double> chance = {});
    double full_banner_prob2() const { return settings_.full_banner_prob2; }
    void setAdfree(bool adFree) { adfreeFlag_ = adFree; }
    bool getAdFreeFlag() const { return adfreeFlag_; }

    void showExit();
    void showMediumAd(bool shown);

    bool hasVideoAd() const override;

    // Plays the first network that is ready, if any is. `amount` is the gold or feed that was promised.
    void showVideoAd(VideoReward reward, std::int64_t amount = 0);
    const std::vector<VideoNetwork>& videoOrder() const { return videoOrder_; }

    // The pause between two of the cage's video events: whether it is over, and beginning it.
    bool chkVideoDelay() const;
    void saveVideoDelay() override;

private:
    friend Singleton;
    AdMgr() = default;

    void prepareInterstitial();
    void retryInterstitial();
    void endInterstitial();

    void prepareVideoAd(int delaySeconds);
    void setVideoOrder();
    int weightOf(VideoNetwork network) const;
    bool isReady(VideoNetwork network) const;
    void endVideo(VideoNetwork network, bool earned);

    Ref<Main> main_;
    AdSettings settings_{
        .full_banner_prob = 0.2, .full_banner_prob2 = 0.2, .video_unity = 1, .video_admob = 1, .video_vungle = 1};
    bool adfreeFlag_ = false;
    int intersitialLoadFailCnt_ = 0;

    UnityAdsStandIn unity_;
    VungleStandIn vungle_;
    std::vector<VideoNetwork> videoOrder_;
    VideoReward callType_ = VideoReward::Ruby;
    std::int64_t videoData_ = 0;
    bool videoRewardConn_ = false; // the video now playing has earned its reward
    int videoAdDelay_ = 0;
};

} // namespace mirrowen
