/*
 * Puts one cover at a time on the plain node and deactivates the engine beneath it; the cover
 * activates it again when it closes. The medium rectangle and the toasts leave the engine as it
 * is.
 */
#include "game/native/StandInLayer.h"

#include "engine/Engine.h"
#include "engine/display/Toast.h"
#include "game/native/PlaceholderAd.h"
#include "game/native/StandInScreen.h"
#include "platform/native/StandIns.h"

namespace mirrowen {

StandInLayer::StandInLayer()
{
    standIns().presenter = *this;
}

bool StandInLayer::open(const StandInCover& cover, std::function<void()> closed)
{
    // A second cover is refused while the first is on stage, and its `closed` is then never
    // called.
    if (screen_ && screen_->onStage())
        return false;
    Node& plain = engine().plain();
    screen_ = plain.add<StandInScreen>(cover, std::move(closed));
    if (Node* toast = plain.childByName("toast"))
        plain.addChild(*toast); // it may say where a shared picture was saved
    engine().deactivate();
    return true;
}

void StandInLayer::endVideo()
{
    if (screen_)
        screen_->endVideo();
}

void StandInLayer::showMediumRectangle(bool shown)
{
    // The old rectangle goes first in either case, so showing twice leaves one.
    if (rectangle_)
        rectangle_->removeFromParent();
    if (!shown)
        return;
    rectangle_ = engine().plain().add<ScreenFit>();
    rectangle_->setName("mediumAd");
    rectangle_->place<PlaceholderAd>({kStageCentre.x, kStageCentre.y}, PlaceholderAd::Show::Rectangle);
}

void StandInLayer::showToast(std::string_view text)
{
    Toast::show(text, Toast::Length::Long);
}

} // namespace mirrowen
