/*
 * Keeps one video loaded and offers it under each placement named at initialisation, emitting
 * adFinished when a play ends or cannot be shown.
 */
#include "platform/native/VungleStandIn.h"

namespace mirrowen {

void VungleStandIn::initialize(std::string_view appId, std::vector<std::string> placements)
{
    if (appId.empty())
        return;
    placements_ = std::move(placements);
    video_.failedToShow.connect(*this, [this] { adFinished.emit(false); });
    video_.closed.connect(*this, [this](bool watched) {
        video_.load();
        adFinished.emit(watched);
    });
    video_.load();
}

bool VungleStandIn::isAdAvailable(std::string_view placement) const
{
    return video_.ready() && std::ranges::count(placements_, placement) > 0;
}

void VungleStandIn::playAd(std::string_view placement)
{
    // An unknown placement or an unready video ends here, without an adFinished.
    if (isAdAvailable(placement))
        video_.play();
}

} // namespace mirrowen
