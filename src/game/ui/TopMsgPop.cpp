/*
 * Drops a banner in from above the stage, changes its text and lifts it out again. init() chooses
 * between a full drop and a slide of the text alone by where the banner stands at that moment.
 * hide() starts the lift and leaves the final setVisible(false) to the vanishing_ timer, so that
 * handle also tells that the banner is on its way out.
 */
#include "game/ui/TopMsgPop.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/TextStyles.h"
#include "game/ui/tutorial/TutorialTips.h"

namespace mirrowen {

namespace {

constexpr double kUpY = -140;
constexpr double kSlideTime = 0.3;

constexpr Rect kTextBox{-205, 38, 280, 80};
constexpr double kTextRunUp = 20;
constexpr Color kTextColor = 0x603a37;

constexpr Placement kGuidePlace{166, 124, Anchor::Bottom};
constexpr double kGuideSquash = 0.88;
constexpr double kGreetingTime = 0.8;

} // namespace

void TopMsgPop::buildContents()
{
    setY(kUpY);
    place<Image>({0, 0, Anchor::Top}, Assets::getCommon().frame("alertPopBg0000"));
    guide_ = place<Image>(kGuidePlace, Assets::getCommon().frame("tipGuide0000"));
    text_ = place<TextField>({kTextBox.x, kTextBox.y}, kTextBox.width, kTextBox.height, "",
                             withMarkup(boldText(16, kTextColor)));
    text_->setName("tipText");
}

void TopMsgPop::init(std::string_view step, bool slideIn)
{
    ensureBuilt();
    // Must be read before the cancel below, which ends the very state it asks about.
    const bool leaving = vanishing_.active();
    vanishing_.cancel();
    setVisible(true);
    // A y below 0 also covers the first showing, when buildContents() has just left the banner at
    // -140.
    if (slideIn || leaving || y() < 0)
        dropIn();
    else
        slideTextIn();
    greet();
    if (const auto tip = tutorialTip(step))
        text_->setText(*tip);
}

void TopMsgPop::hide()
{
    // A second call during the lift would start it over and put off the hiding.
    if (!visible() || vanishing_.active())
        return;
    tween(kSlideTime).y(kUpY).ease(Ease::BackIn);
    vanishing_ = after(kSlideTime, [this] { setVisible(false); });
}

void TopMsgPop::dropIn()
{
    // A lift begun by hide() may still be pulling the banner up against the new drop.
    cancelTweens();
    setY(kUpY);
    playSound(Sounds::SOUND_POP_OPEN);
    tween(kSlideTime).y(0).ease(Ease::BackOut);
}

void TopMsgPop::slideTextIn()
{
    text_->setX(kTextBox.x - kTextRunUp);
    text_->setAlpha(0);
    text_->tween(kSlideTime).x(kTextBox.x).alpha(1).ease(Ease::CircOut);
}

// The guide beams and bobs as he begins to speak.
void TopMsgPop::greet()
{
    guide_->cancelTweens();
    guide_->setFrame(Assets::getCommon().frame("tipGuide0001"));
    guide_->setScaleY(kGuideSquash);
    guide_->tween(kGreetingTime).scaleY(1).ease(Ease::ElasticOut).onComplete(*this, [this] {
        guide_->setFrame(Assets::getCommon().frame("tipGuide0000"));
    });
}

} // namespace mirrowen
