/*
 * Runs interstitials, the exit dialog's rectangle and rewarded videos over several ad networks.
 * preLoad() registers the handlers and requests the first ads; init() later brings the server's
 * weights and fixes the order in which videos are tried. An interstitial ends in
 * endInterstitial(), which hands control back to the game's screen change. A video leaves its
 * promised reward in callType_ and videoData_ when it starts, and endVideo() reads them when the
 * network reports the end, then asks the server for the reward or shows a failure message.
 */
#include "game/manager/AdMgr.h"

#include "game/custom/AdMgrConst.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/LocalFile.h"
#include "game/main/Game.h"
#include "game/main/Main.h"
#include "game/manager/OfferwallMgr.h"
#include "game/native/AdMobBridge.h"
#include "game/native/AdParams.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopExit.h"
#include "game/ui/PopMsg.h"
#include "platform/Device.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace mirrowen {

namespace {

constexpr int kMostLoadFailures = 5; // in a whole run
constexpr double kLoadRetryDelay = 10;
constexpr int kVideoEventDelay = 60;

constexpr LocalFile kVideoDelayFile("com.qor.mirwo.videoad", "limit", LocalFile::Holds::Number);

AdMobBridge& adMob()
{
    return AdMobBridge::getInstance();
}

void cacheInterstitial()
{
    adMob().cacheInterstitial(AdMgrConst::admob_full_id);
}

} // namespace

void AdMgr::setMain(Main& main)
{
    main_ = main;
}

void AdMgr::preLoad()
{
    if (!Main::adFlag)
        return;
    OfferwallMgr::getInstance().init();
    adMob().init(AdMgrConst::admob_app_id);
    adMob().initMedium(AdMgrConst::admob_exit_id, AdParams::SIZE_MEDIUM_RECTANGLE, AdParams::HALIGN_CENTER,
                       AdParams::VALIGN_MIDDLE);
    prepareInterstitial();
    prepareVideoAd(kVideoEventDelay);
}

void AdMgr::init(const AdSettings& settings)
{
    // In debug the defaults of settings_ stay and videoOrder_ stays empty.
    if (!Main::adFlag || Main::debug)
        return;
    settings_ = settings;
    PopExit::getInstance().loadIcon(settings.exit_house);
    setVideoOrder();
}

// Interstitials

void AdMgr::prepareInterstitial()
{
    adMob().on(AdEvent::INTERSTITIAL_CACHE_FAIL, *this, [this](const AdEvent&) { retryInterstitial(); });
    adMob().on(AdEvent::INTERSTITIAL_CLOSED, *this, [this](const AdEvent&) { endInterstitial(); });
    // No close follows a failure, and a change of screen is waiting for one.
    adMob().on(AdEvent::INTERSTITIAL_SHOW_FAIL, *this, [this](const AdEvent&) { endInterstitial(); });
    cacheInterstitial();
}

bool AdMgr::showFullBanner(std::optional<double> chance)
{
    // The roll comes before the cache check, so a lost roll returns false even with an ad waiting.
    // Without ads, or for an ad-free player, no random number is drawn.
    if (!Main::adFlag || adfreeFlag_ || !rng().chance(chance.value_or(settings_.full_banner_prob)) ||
        adMob().isInterstitial() != kNativeTrue)
        return false;
    adMob().showInterstitial();
    return true;
}

void AdMgr::retryInterstitial()
{
    // The count is not reset by a success. Failures one to four each schedule another request, and
    // the fifth schedules none; endInterstitial() still requests an ad after each showing.
    if (++intersitialLoadFailCnt_ < kMostLoadFailures)
        delayedCall(*this, kLoadRetryDelay, cacheInterstitial);
}

void AdMgr::endInterstitial()
{
    // The ad just shown is used up, so the next is requested before the game goes on. There may be
    // no game yet, as Main creates it after preLoad().
    cacheInterstitial();
    if (main_ && main_->game())
        main_->game()->backChangeScreen();
}

// The exit dialog

void AdMgr::showExit()
{
    PopExit::getInstance().init();
}

void AdMgr::showMediumAd(bool shown)
{
    if (!Main::adFlag)
        return;
    if (shown)
        adMob().showMedium(AdParams::HALIGN_CENTER, AdParams::VALIGN_MIDDLE);
    else
        adMob().hideMedium();
}

// Rewarded videos

// All three networks are set up, because the server's weights are not known yet.
void AdMgr::prepareVideoAd(int delaySeconds)
{
    // Only stored here; saveVideoDelay() adds it to the server time.
    videoAdDelay_ = delaySeconds;
    videoRewardConn_ = false;

    unity_.initialize(AdMgrConst::unity_ads_id);
    unity_.completed.connect(*this, [this] { videoRewardConn_ = true; });
    // Unity and AdMob report the reward and the closing as two events, so the flag carries the
    // first to the second. The exchange also clears it, or a later video closed early would count
    // as earned.
    unity_.closed.connect(*this, [this] { endVideo(VideoNetwork::Unity, std::exchange(videoRewardConn_, false)); });

    adMob().initVideo();
    adMob().loadVideo(AdMgrConst::admob_video_id);
    adMob().on(AdEvent::VIDEO_ON_REWARDED, *this, [this](const AdEvent&) { videoRewardConn_ = true; });
    adMob().on(AdEvent::VIDEO_AD_CLOSED, *this, [this](const AdEvent&) {
        endVideo(VideoNetwork::AdMob, std::exchange(videoRewardConn_, false));
        // Loads the next video only once this one has closed.
        adMob().loadVideo(AdMgrConst::admob_video_id);
    });

    vungle_.initialize(AdMgrConst::vungle_id, {std::string(AdMgrConst::vungle_placement_id)});
    // Vungle tells of success in the closing event itself, so it needs no flag.
    vungle_.adFinished.connect(*this, [this](bool successful) { endVideo(VideoNetwork::Vungle, successful); });
}

// The weights are no chances: they switch a network on, and settle the order of the last two.
void AdMgr::setVideoOrder()
{
    using enum VideoNetwork;
    // Unity comes first whatever its weight, and a tie puts Vungle before AdMob. Weights of Unity
    // 1, AdMob 3 and Vungle 2 give Unity, AdMob, Vungle; with Unity at 0 the next line leaves
    // AdMob, Vungle.
    videoOrder_ =
        weightOf(Vungle) >= weightOf(AdMob) ? std::vector{Unity, Vungle, AdMob} : std::vector{Unity, AdMob, Vungle};
    std::erase_if(videoOrder_, [this](VideoNetwork network) { return weightOf(network) <= 0; });
}

int AdMgr::weightOf(VideoNetwork network) const
{
    if (network == VideoNetwork::Unity)
        return settings_.video_unity;
    return network == VideoNetwork::AdMob ? settings_.video_admob : settings_.video_vungle;
}

bool AdMgr::isReady(VideoNetwork network) const
{
    // A network that the server has switched off is not ready, even with a video loaded.
    if (weightOf(network) <= 0)
        return false;
    if (network == VideoNetwork::Unity)
        return unity_.isReady();
    if (network == VideoNetwork::AdMob)
        return adMob().isVideo() == kNativeTrue;
    return vungle_.isAdAvailable(AdMgrConst::vungle_placement_id);
}

bool AdMgr::hasVideoAd() const
{
    using enum VideoNetwork;
    return !Main::debug && (isReady(Unity) || isReady(AdMob) || isReady(Vungle));
}

void AdMgr::showVideoAd(VideoReward reward, std::int64_t amount)
{
    // Kept until endVideo(), because the networks' closing events do not carry the promise.
    callType_ = reward;
    videoData_ = amount;
    const auto first = std::ranges::find_if(videoOrder_, [this](VideoNetwork network) { return isReady(network); });
    // With no network ready, or before init() has filled the order, nothing plays and endVideo()
    // is not called, so the player sees no message from here.
    if (first == videoOrder_.end())
        return;
    switch (*first) {
    case VideoNetwork::Unity: unity_.showRewardedVideo(); break;
    case VideoNetwork::AdMob: adMob().showVideo(); break;
    case VideoNetwork::Vungle: vungle_.playAd(AdMgrConst::vungle_placement_id); break;
    }
}

void AdMgr::endVideo(VideoNetwork network, bool earned)
{
    if (earned)
        ConnectMgr::getInstance().getVideoAdReward(network, callType_, videoData_);
    else
        PopMsg::getInstance().init("ad_reward_fail");
}

bool AdMgr::chkVideoDelay() const
{
    const auto limit = kVideoDelayFile.readMain();
    // A missing limit counts as a pause that is over. The comparison is strict: saved at 1000 with
    // a delay of 60, the limit is 1060, and the pause is over from 1061.
    return !limit || LocalFile::int64Of(*limit) < BoardMgr::getInstance().getSvrTime();
}

void AdMgr::saveVideoDelay()
{
    kVideoDelayFile.writeMain(BoardMgr::getInstance().getSvrTime() + videoAdDelay_);
}

} // namespace mirrowen
