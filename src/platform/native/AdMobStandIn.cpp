/*
 * Answers the bridge's named calls and reports their outcomes as status codes. The two questions
 * are answered in text at once, while an accepted command returns null and its result arrives
 * later through notify(). One flag tracks the interstitial, and a show uses it up; the video's
 * state lives in VideoStandIn, whose signals initVideo() turns into codes. So initVideo has to
 * come before loadVideo and showVideo if their outcome is to be heard.
 */
#include "platform/native/AdMobStandIn.h"

#include "platform/Device.h"
#include "platform/native/StandIns.h"

namespace mirrowen {

NativeValue AdMobStandIn::call(std::string_view name, const NativeArguments&)
{
    if (name == "isInterstitial")
        return answer(interstitialLoaded_);
    if (name == "isVideo")
        return answer(video_.ready());

    if (name == "init")
        notify("INIT_OK");
    else if (name == "initMedium")
        mediumPrepared_ = true;
    else if (name == "showMedium")
        showMedium();
    else if (name == "hideMedium" || name == "dispose")
        hideMedium();
    else if (name == "cacheInterstitial")
        cacheInterstitial();
    else if (name == "showInterstitial")
        showInterstitial();
    else if (name == "initVideo")
        initVideo();
    else if (name == "loadVideo")
        video_.load();
    else if (name == "showVideo")
        video_.play();
    else if (name == "show")
        notify("BANNER_SHOW_FAIL", "there are no banners");
    else if (name != "hide")
        refuse(name);
    return {};
}

void AdMobStandIn::showMedium()
{
    // Without a presenter nothing could be drawn, so that gets the same notice as a missing
    // initMedium.
    if (!mediumPrepared_ || !standIns().presenter) {
        notify("MEDIUM_SHOW_FAIL", "not prepared");
        return;
    }
    standIns().presenter->showMediumRectangle(true);
    notify("MEDIUM_SHOW_OK");
}

void AdMobStandIn::hideMedium()
{
    if (const auto& presenter = standIns().presenter)
        presenter->showMediumRectangle(false);
}

void AdMobStandIn::cacheInterstitial()
{
    delayedCall(*this, StandIns::kLoadSeconds, [this] {
        interstitialLoaded_ = !standIns().fails(StandIns::Step::InterstitialLoad);
        if (interstitialLoaded_)
            notify("INTERSTITIAL_CACHE_OK");
        else
            notify("INTERSTITIAL_CACHE_FAIL", "nothing to load");
    });
}

void AdMobStandIn::showInterstitial()
{
    // The cover may outlive this object, so the callback tests its Ref before it notifies.
    const auto onClosed = [self = Ref<AdMobStandIn>(*this)] {
        if (self)
            self->notify("INTERSTITIAL_CLOSED");
    };
    // The order matters: with nothing loaded, && stops before fails(), and a planned show failure
    // is kept for later. After failNext(InterstitialShow, 1), a show without a load leaves the
    // count at 1; the next loaded one takes it to 0 and fails.
    const bool shown = interstitialLoaded_ && !standIns().fails(StandIns::Step::InterstitialShow) &&
                       standIns().open({.kind = StandInCover::Kind::Interstitial}, onClosed);
    // Cleared even when the show failed, so another cacheInterstitial is needed before the next
    // try.
    interstitialLoaded_ = false;
    if (!shown) {
        notify("INTERSTITIAL_SHOW_FAIL", "nothing to show");
        return;
    }
    notify("INTERSTITIAL_SHOW_OK");
    notify("INTERSTITIAL_OPENED");
}

void AdMobStandIn::initVideo()
{
    video_.loadEnded.connect(*this,
                             [this](bool ready) { notify(ready ? "VIDEO_AD_LOADED" : "VIDEO_AD_FAILED_TO_LOAD"); });
    video_.failedToShow.connect(*this, [this] { notify("VIDEO_SHOW_FAIL"); });
    video_.opened.connect(*this, [this] {
        notify("VIDEO_AD_OPENED");
        notify("VIDEO_STARTED");
    });
    video_.rewarded.connect(*this, [this] { notify("VIDEO_ON_REWARDED"); });
    // The flag can be dropped, since a full view has already been reported by VIDEO_ON_REWARDED.
    video_.closed.connect(*this, [this](bool) { notify("VIDEO_AD_CLOSED"); });
}

} // namespace mirrowen
