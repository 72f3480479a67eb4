/*
 * Loads a video on initialisation and again after each close, and passes the video's signals on as
 * completed and closed.
 */
#include "platform/native/UnityAdsStandIn.h"

namespace mirrowen {

void UnityAdsStandIn::initialize(std::string_view gameId)
{
    // An empty id leaves nothing connected or loaded, so isReady() stays false.
    if (gameId.empty())
        return;
    video_.rewarded.connect(*this, [this] { completed.emit(); });
    video_.failedToShow.connect(*this, [this] { closed.emit(); });
    video_.closed.connect(*this, [this](bool) {
        video_.load();
        closed.emit();
    });
    video_.load();
}

} // namespace mirrowen
