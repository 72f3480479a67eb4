/*
 * Downloads the icon's picture as soon as the slot is created, tries again after a failure, and
 * reacts to taps even while no picture has arrived.
 */
#include "game/ui/ExitIconSlot.h"

#include "game/net/Hosts.h"
#include "game/util/LoadImage.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace mirrowen {

namespace {

constexpr int kMostRetries = 5;
constexpr double kRetryDelay = 3;

} // namespace

ExitIconSlot::ExitIconSlot(ExitIcon icon) : icon_(std::move(icon))
{
    setName("exitIcon");
    onTouch(*this, [this](const TouchEvent& event) {
        // The touch has to end on the icon, so a finger that slides off opens nothing.
        if (const Touch* touch = event.ended(); touch && !touch->cancelled && stageBounds().contains(touch->position))
            linkHouseIcon();
    });
    load();
}

void ExitIconSlot::load()
{
    auto url = hosts().exitIconUrl(icon_.thumbnail);
    if (!url)
        return;
    downloadPicture(*this, std::move(*url), [this](std::optional<Bitmap> picture) {
        // One first attempt and up to five retries make six at most.
        if (picture)
            add<Image>(Frame::of(std::move(*picture)));
        else if (cnt_++ < kMostRetries)
            after(kRetryDelay, [this] { load(); });
    });
}

void ExitIconSlot::linkHouseIcon()
{
    device().http.send(*this, {.url = hosts().iconClickLogUrl(icon_.code)}, [](const auto&) {});
    device().desktop.openLink(icon_.url);
}

} // namespace mirrowen
