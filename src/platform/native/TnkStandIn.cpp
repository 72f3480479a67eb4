/*
 * Answers the offerwall's named calls at once and reports what happens afterwards as status codes.
 * The constructor connects the video's signals before a call can arrive. Then unityads_init starts
 * the first load and each close starts the next, so a video is ready again after kLoadSeconds
 * unless that load fails.
 */
#include "platform/native/TnkStandIn.h"

#include "platform/native/StandIns.h"

namespace mirrowen {

TnkStandIn::TnkStandIn()
{
    video_.failedToShow.connect(*this, [this] { notify("unityAdsSkipped"); });
    video_.closed.connect(*this, [this](bool watched) {
        video_.load();
        notify(watched ? "unityAdsComplete" : "unityAdsSkipped");
    });
}

NativeValue TnkStandIn::call(std::string_view name, const NativeArguments& arguments)
{
    if (name == "tnk_setCustno")
        return answer(true);
    if (name == "tnk_showAdList")
        return answer(showAdList(nativeAs<std::string>(arguments.at(0))));
    if (name == "tnk_incentiveAd" || name == "tnk_videoAd") {
        notify("tnkFailNoAd");
        return answer(false);
    }
    if (name == "is_wifi" || name == "is_keyboard" || name == "test_show")
        return answer(false);
    if (name == "get_running_service_cnt")
        return 0;
    if (name == "unityads_init") {
        video_.load();
        return answer(true);
    }
    if (name == "unityads_isLoaded")
        return answer(video_.ready());
    if (name == "unityads_show")
        return answer(showVideo());
    refuse(name);
}

bool TnkStandIn::showAdList(std::string title)
{
    const bool shown = !standIns().fails(StandIns::Step::WallShow) &&
                       standIns().open({.kind = StandInCover::Kind::Wall, .title = std::move(title)});
    // A planned failure, a missing presenter and a cover that is already open all end in this one
    // code.
    if (!shown)
        notify("tnkFailSystem");
    return shown;
}

bool TnkStandIn::showVideo()
{
    // Checked first so that an unready video gives only a FALSE answer; play() would also send
    // failedToShow, heard as unityAdsSkipped.
    if (!video_.ready())
        return false;
    video_.play();
    return true;
}

} // namespace mirrowen
