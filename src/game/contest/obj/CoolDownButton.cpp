/*
 * Puts the fill in a clipped window over the button's own face and derives the look from three
 * things: whether it answers, the frames left and the stock. Each change of state ends in
 * refresh(), so a subclass must call it when its stock changes.
 */
#include "game/contest/obj/CoolDownButton.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"
#include "game/objects/Controls.h"

namespace mirrowen {

namespace {

constexpr int kFillState = 0;
constexpr int kFaceState = 1;
constexpr double kPressedScale = 0.95;
constexpr double kCoolingBrightness = -0.3;

} // namespace

CoolDownButton::CoolDownButton(const Atlas& atlas, std::string_view stem, int coolDownFrames)
    : Button(langFrame(atlas, stem, kFaceState)), coolDownFrames_(coolDownFrames), fillWindow_(add())
{
    fillWindow_.add<Image>(langFrame(atlas, stem, kFillState));
    // No press effect until refresh() finds the button usable.
    setScaleWhenDown(1);
    onTriggered(*this, [this] {
        if (usable())
            pressed.emit();
    });
}

void CoolDownButton::setAnswering(bool answering)
{
    answering_ = answering;
    refresh();
}

void CoolDownButton::startCoolDown()
{
    framesLeft_ = coolDownFrames_;
    refresh();
}

void CoolDownButton::step()
{
    if (framesLeft_ == 0)
        return;
    --framesLeft_;
    refresh();
}

void CoolDownButton::refresh()
{
    const Rect face = *contentBounds();
    // With a face 200 high, 600 frames in all and 150 left, top is 50, so the lower three quarters
    // are filled.
    const double top = face.height * framesLeft_ / coolDownFrames_;
    const bool cooling = framesLeft_ > 0;
    fillWindow_.setClipRect(cooling ? std::optional(Rect{0, top, face.width, face.height - top}) : std::nullopt);
    setGreyed(*this, !stocked());
    setBrightness(cooling && stocked() ? kCoolingBrightness : 0);
    setScaleWhenDown(usable() ? kPressedScale : 1);
}

} // namespace mirrowen
