/*
 * Draws the level bar, the two bubbles and the short effects round an animal. Two kinds of state
 * work side by side: show() fades the bubbles' shared parent or the bar by alpha, while the gold
 * and need methods switch single bubbles by visibility. A bubble can therefore change while its
 * group is faded out and be right when it returns. Gold takes precedence over a need, which
 * inNeed_ remembers until the gold is gone. Effects are built once, hidden or idle, and replayed
 * on demand.
 */
#include "game/objects/ani/AnimalOverlays.h"

#include "engine/display/Clip.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalData.h"
#include "game/main/Assets.h"
#include "game/objects/AnimalBarObj.h"
#include "game/objects/Controls.h"

namespace mirrowen {

namespace {

constexpr double kFadeTime = 0.2;
constexpr double kBubbleStartScale = 0.3;
constexpr double kLightScale = 3.3;
constexpr double kLevelTextRate = 30;
constexpr std::size_t kLevelTextFrames = 10; // in each language
constexpr double kLevelTextTime = 1.2;
constexpr double kCrumbTime = 0.1;
constexpr double kSparkleTime = 30;

// Earlier tweens are cancelled first, or an unfinished fade would go on pulling the alpha away
// from the new value.
void setOpaque(Node& node, bool opaque, bool fade)
{
    node.cancelTweens();
    if (fade)
        node.tween(kFadeTime).alpha(opaque ? 1 : 0);
    else
        node.setAlpha(opaque ? 1 : 0);
}

void replay(Clip& clip)
{
    clip.setVisible(true);
    clip.playOnce();
}

} // namespace

AnimalOverlays::AnimalOverlays(const AnimalData& animal, double crownY, bool baby)
{
    setTouchable(false);

    // Smaller y is higher: with a crown at -100, an adult's bar sits at -130 and a baby's at -100.
    const double barY = crownY - (baby ? 0 : 30);
    bar_ = place<AnimalBarObj>({0, barY});
    bar_->init(animal);
    bar_->setAlpha(0);
    updateBar(animal, false, false);

    // Both bubbles hang on one node, so that show() can fade them together without touching which
    // of them is visible.
    bubbles_ = add();
    goldBubble_ = bubbles_->place<Image>({0, crownY + (baby ? 30 : 20), Anchor::Bottom},
                                         Assets::getAnimalAddonC().frame("charGetPop0000"));
    goldBubble_->setVisible(false);
    needBubble_ =
        bubbles_->place<Clip>({0, crownY + 20, Anchor::Bottom}, Assets::getAnimalAddonF().frames("charNeedPop"));
    needBubble_->setVisible(false);

    addEffects(barY, baby);
}

void AnimalOverlays::addEffects(double barY, bool baby)
{
    heal_ = addLight("healEff", 30, -58);
    levelBurst_ = addLight("levelupEff", 60, -40);
    levelText_ = place<Clip>({0, barY - 20, Anchor::Bottom},
                             langFrames(Assets::getAnimalAddonF(), "levelupTxt", kLevelTextFrames), kLevelTextRate);
    levelText_->setVisible(false);

    crumbs_ = Assets::addEmitter(*this, Particles::Eat, "eatPS0000");
    // The emitter may be empty, so each use of the crumbs and the sparkles tests for it.
    if (crumbs_)
        crumbs_->setY(-30);
    sparkles_ = Assets::addEmitter(*this, baby ? Particles::Evol2S : Particles::Evol2, "crossPS0000");
    if (sparkles_)
        sparkles_->setY(baby ? -30 : -40);
}

// The light hides itself when it completes, so a caller has only to replay() it.
Clip& AnimalOverlays::addLight(std::string_view frames, double rate, double y)
{
    auto& light = place<Clip>({0, y, Anchor::Centre}, Assets::getAnimalAddonF().frames(frames), rate);
    light.setScale(kLightScale);
    light.setBlend(Blend::Add);
    light.setVisible(false);
    light.completed.connect(light, [&light] { light.setVisible(false); });
    return light;
}

// Showing::Nothing matches neither test, so both groups turn transparent.
void AnimalOverlays::show(Showing showing, bool fade)
{
    setOpaque(*bubbles_, showing == Showing::Bubbles, fade);
    setOpaque(*bar_, showing == Showing::LevelBar, fade);
}

void AnimalOverlays::updateBar(const AnimalData& animal, bool animated, bool levelUp)
{
    using Move = BarObj::Move;
    bar_->setLv(animal.lv());
    // The cast keeps the share a fraction. A level-up outranks `animated`, whatever that flag
    // says.
    bar_->setBar(static_cast<double>(animal.exp()) / InGameConst::FEED_MAX_EAT,
                 levelUp ? Move::LevelUp : (animated ? Move::Animated : Move::Instant));
}

bool AnimalOverlays::goldShown() const
{
    return goldBubble_->visible();
}

// Hides the need's bubble but leaves inNeed_ set, which is how hideGold() knows to bring it back.
void AnimalOverlays::showGold(bool animated)
{
    goldBubble_->setVisible(true);
    needBubble_->setVisible(false);
    if (animated)
        growIn(*goldBubble_, kBubbleStartScale);
}

void AnimalOverlays::hideGold()
{
    // Must run before the gold bubble is hidden, since goldShown() reads that bubble's visibility.
    // With no gold up, a need already in view is not grown again.
    if (goldShown() && inNeed_) {
        needBubble_->setVisible(true);
        growIn(*needBubble_, kBubbleStartScale);
    }
    goldBubble_->setVisible(false);
}

void AnimalOverlays::showNeed(int toolFrame, bool animated)
{
    inNeed_ = true;
    // The frame is set even while gold covers the need, so the right tool appears when hideGold()
    // uncovers it.
    needBubble_->setCurrentFrame(toolFrame);
    needBubble_->setVisible(!goldShown());
    if (animated)
        growIn(*needBubble_, kBubbleStartScale);
}

void AnimalOverlays::hideNeed()
{
    // Without this, the next hideGold() would bring back a need that has been met.
    inNeed_ = false;
    needBubble_->setVisible(false);
}

void AnimalOverlays::playBite()
{
    if (crumbs_)
        crumbs_->start(kCrumbTime);
}

void AnimalOverlays::playLevelUp()
{
    replay(*levelBurst_);
    replay(*levelText_);
    // The text is hidden by a timer, not by its clip's end. If a second level came 0.8 seconds
    // after the first, the old timer would otherwise hide the new text after 0.4 seconds instead
    // of 1.2.
    levelTextEnd_.cancel();
    levelTextEnd_ = after(kLevelTextTime, [this] { levelText_->setVisible(false); });
}

void AnimalOverlays::playHeal()
{
    replay(*heal_);
}

// The sparkles are started for 30 seconds; stopSparkles() ends them sooner.
void AnimalOverlays::startSparkles()
{
    if (sparkles_)
        sparkles_->start(kSparkleTime);
}

void AnimalOverlays::stopSparkles()
{
    if (sparkles_)
        sparkles_->stop();
}

} // namespace mirrowen
