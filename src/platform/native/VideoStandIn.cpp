/*
 * Takes one video through loading, playing and closing with delayed calls and the shared
 * presenter. play() uses up the ready video and starts a timer, at whose end reachEnd() has the
 * presenter end the video and emits the reward. The presenter's callback leads to close(), which
 * reports whether the view was complete.
 */
#include "platform/native/VideoStandIn.h"

#include "platform/Device.h"
#include "platform/native/StandIns.h"

namespace mirrowen {

void VideoStandIn::load()
{
    if (ready_ || loading_.active())
        return;
    loading_ = delayedCall(*this, StandIns::kLoadSeconds, [this] {
        ready_ = !standIns().fails(StandIns::Step::VideoLoad);
        loadEnded.emit(ready_);
    });
}

void VideoStandIn::play()
{
    const auto onClosed = [self = Ref<VideoStandIn>(*this)] {
        if (self)
            self->close();
    };
    if (!ready_ || standIns().fails(StandIns::Step::VideoShow) ||
        !standIns().open({.kind = StandInCover::Kind::Video, .seconds = kSeconds}, onClosed)) {
        // ready_ is left as it was, so a loaded video that failed to show can be tried again
        // without another load.
        delayedCall(*this, 0, [this] { failedToShow.emit(); });
        return;
    }
    ready_ = false;
    watched_ = false;
    delayedCall(*this, 0, [this] { opened.emit(); });
    playing_ = delayedCall(*this, kSeconds, [this] { reachEnd(); });
}

void VideoStandIn::reachEnd()
{
    // Set before endVideo(), because close() reads it when the presenter calls back.
    watched_ = true;
    if (const auto& presenter = standIns().presenter)
        presenter->endVideo();
    rewarded.emit();
}

void VideoStandIn::close()
{
    // Stops the timer of a video closed early, so that reachEnd() cannot reward it afterwards.
    playing_.cancel();
    // The flag is copied now, since a play() before the delayed emit would reset it.
    delayedCall(*this, 0, [this, watched = watched_] { closed.emit(watched); });
}

} // namespace mirrowen
