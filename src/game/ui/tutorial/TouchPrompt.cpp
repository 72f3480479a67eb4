/*
 * Shows a label that swells and shrinks until hidden, with or without the guide's picture above
 * it.
 */
#include "game/ui/tutorial/TouchPrompt.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"
#include "game/objects/Controls.h"

namespace mirrowen {

namespace {

constexpr Placement kGuidePlace{kStageCentre.x, 470, Anchor::Centre};
constexpr double kUnderGuideY = 630;
constexpr double kAloneY = 765;
constexpr double kBreathScale = 1.06;
constexpr double kBreathTime = 0.6;

} // namespace

TouchPrompt::TouchPrompt()
    : guide_(place<Image>(kGuidePlace, Assets::getCommon().frame("welcomeGuide0000"))),
      label_(place<Image>({kStageCentre.x, 0, Anchor::Centre}, langFrame(Assets::getCommon(), "touchToGoOn")))
{
    setName("tutorialPrompt");
    setTouchable(false);
    setVisible(false);
}

void TouchPrompt::show(bool withGuide, std::optional<double> y)
{
    setVisible(true);
    guide_.setVisible(withGuide);
    growIn(guide_);
    // A given y wins; otherwise the label stands at 630 below the guide or at 765 alone.
    label_.setY(y.value_or(withGuide ? kUnderGuideY : kAloneY));
    breathe(true);
}

void TouchPrompt::hide()
{
    setVisible(false);
    // Breaks the breathing, which would otherwise renew itself while hidden.
    label_.cancelTweens();
}

void TouchPrompt::breathe(bool in)
{
    // Each completed tween starts the opposite one, so a whole breath takes twice kBreathTime.
    label_.tween(kBreathTime).scale(in ? kBreathScale : 1).ease(Ease::QuadInOut).onComplete(*this, [this, in] {
        breathe(!in);
    });
}

} // namespace mirrowen
