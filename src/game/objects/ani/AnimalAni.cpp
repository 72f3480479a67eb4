// AnimalAni: its looks, the player's touches, and eating.
#include "game/objects/ani/AnimalAni.h"

#include "engine/display/Quad.h"
#include "engine/skeleton/AnimationClock.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ArrowObj.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/objects/ani/AnimalOverlays.h"
#include "game/objects/farm/FarmRules.h"
#include "game/screens/InFarm.h"
#include "game/util/QorUtil.h"

namespace mirrowen {

namespace {

constexpr Size kAdultTouchArea{110, 120};
constexpr Size kBabyTouchArea{86, 75};
constexpr int kTallCrownY = -110; // a kind this tall gets a taller touch area
constexpr double kTallExtra = 20;
constexpr Placement kTouchAreaPlace{0, 10, Anchor::Bottom};
constexpr Placement kPointerPlace{30, -68};
constexpr double kPointerTilt = 1;    // it comes from the side, and leaves the bubble in view
constexpr double kPointerReach = 130; // nearer than this to the right edge, it changes sides

constexpr double kDragThreshold = 10;
constexpr Point kFeetBelowFinger{0, 80};

constexpr double kChewTime = 1.6;
constexpr double kDustFadeTime = 0.5;
constexpr double kBounceTime = 0.5;
constexpr Point kSquashed{1.2, 0.8};

Node& addTouchArea(Node& sprite, const AnimalKind& kind, bool baby)
{
    const Size size = baby ? kBabyTouchArea : kAdultTouchArea;
    const double extra = kind.bar_pos_y <= kTallCrownY ? kTallExtra : 0;
    return sprite.place<Quad>(kTouchAreaPlace, size.width, size.height + extra, kWhite, 0);
}

} // namespace

AnimalAni::AnimalAni(InFarm& screen, bool baby, AnimalPtr animal)
    : screen_(screen), animal_(std::move(animal)), baby_(baby), cage_(screen.cageLevel()),
      body_(add<AnimalBody>(animal_->code, baby ? AnimalBody::Age::Baby : AnimalBody::Age::Adult)),
      touchArea_(addTouchArea(*this, body_.kind(), baby)),
      overlays_(add<AnimalOverlays>(*animal_, body_.kind().bar_pos_y, baby))
{
    setName(animal_->code);
    body_.followEyeLabels([this] { returnEyes(); });
    body_.completed.connect(*this, [this](const std::string& name) { animationEnded(name); });
    touchArea_.onTouch(*this, [this](const TouchEvent& event) { touchHandler(event); });
    if (DataMgr::getInstance().tutoFlag) {
        pointer_ = place<ArrowObj>(kPointerPlace);
        pointer_->onFrame(*this, [this] {
            const double side = x() < kStageWidth - kPointerReach ? 1 : -1;
            pointer_->setX(side * kPointerPlace.x);
            pointer_->setRotation(side * kPointerTilt);
        });
    }

    defaultAni(false);
    body_.setScaleX(rng().chance(0.5) ? -1 : 1);
}

// A finger that is still down keeps the sprite alive for a while, so it lets go of everything by hand.
void AnimalAni::destroy()
{
    releaseOwned();
    AnimationClock::shared().remove(body_);
    removeFromParent();
}

void AnimalAni::changeAnimalSkin()
{
    body_.dress(baby_ ? AnimalData::skin : AnimalRules::getStarFrame(animal_->lv()), animal_->itemcode());
    if (!toyPlay_)
        returnEyes();
}

void AnimalAni::ani(std::string_view name)
{
    body_.play(name);
}

// The eyes that suit its need. A mouthful is finished first.
void AnimalAni::returnEyes()
{
    if (body_.eyes() == "eat" && chewing_.active())
        return;
    if (need_ == NEED_DRUG)
        body_.showEyes("bad");
    else if (need_ == NEED_GOLD_TOY || need_ == NEED_FEED_TOY)
        body_.showEyes("ang");
    else
        body_.restEyes();
}

void AnimalAni::brightenEyes()
{
    if (body_.eyesResting() || body_.eyes() == "sleep")
        body_.showEyes("good");
}

void AnimalAni::setDustAni(bool shown, bool fade)
{
    Node& dust = body_.bone("dust");
    dust.cancelTweens();
    if (fade)
        dust.tween(kDustFadeTime).alpha(shown ? 1 : 0);
    else
        dust.setAlpha(shown ? 1 : 0);
}

// It plays with the gold toy facing left, and with the feed toy facing right.
void AnimalAni::bounce(Point fromScale)
{
    const double facing = need_ == NEED_GOLD_TOY ? 1 : -1;
    body_.setScaleX(facing * fromScale.x);
    body_.setScaleY(fromScale.y);
    body_.tween(kBounceTime).scaleX(facing).scaleY(1).ease(Ease::BounceOut);
}

bool AnimalAni::chkHit(double stageX, double stageY) const
{
    return touchArea_.stageBounds().contains({stageX, stageY});
}

void AnimalAni::touchHandler(const TouchEvent& event)
{
    if (const Touch* touch = event.began())
        press(touch->position);
    if (const Touch* touch = event.moved())
        dragTo(touch->position);
    if (event.ended())
        release();
}

void AnimalAni::press(Point at)
{
    touchStart_ = at;
    if (toyPlay_)
        return;
    getAnimalGold();
    overlays_.stopSparkles();
    SoundMgr::getInstance().playAnimal(animal_->code, baby_);
    returnEyes();
    AnimalMgr::getInstance().selectFarmAnimal(*this);
}

void AnimalAni::dragTo(Point at)
{
    if (!dragging_) {
        if (!touchStart_ || QorUtil::getDistance(*touchStart_, at) <= kDragThreshold)
            return;
        dragging_ = true;
        if (!toyPlay_) {
            ani("draw");
            brightenEyes();
        }
    }
    setPosition(at + kFeetBelowFinger);
}

void AnimalAni::release()
{
    if (toyPlay_) {
        playSound(Sounds::SOUND_TOY);
        bounce(kSquashed);
    }
    dropAnimal();
}

void AnimalAni::dropAnimal()
{
    setPosition(FarmRules::clampToFloor(position()));
    if (toyPlay_ || !dragging_)
        return;
    dragging_ = false;
    touchStart_.reset();
    ani("drop");
}

void AnimalAni::setSelectAni(bool selected)
{
    selected_ = selected;
    body_.bone("select").setAlpha(selected ? 1 : 0);
    if (selected)
        defaultAni(good_);
}

void AnimalAni::showLevelUi(bool shown)
{
    animalMode_ = shown;
    refreshOverlays(true);
}

void AnimalAni::refreshOverlays(bool fade)
{
    using Showing = AnimalOverlays::Showing;
    if (toyPlay_ || fever_)
        overlays_.show(Showing::Nothing, false);
    else
        overlays_.show(animalMode_ ? Showing::LevelBar : Showing::Bubbles, fade);
}

void AnimalAni::updateLevelUI(bool animated, bool levelUp)
{
    overlays_.updateBar(*animal_, animated, levelUp);
}

void AnimalAni::eatAni(bool levelUp)
{
    if (!onStage())
        return; // the bite was still in the air when the cage was left
    body_.showEyes("eat");
    chewing_.cancel();
    chewing_ = after(kChewTime, [this] { finishChewing(); });
    overlays_.playBite();
    playSound(rng().chance(0.5) ? Sounds::SOUND_EAT0 : Sounds::SOUND_EAT1);
    if (levelUp) {
        overlays_.playLevelUp();
        playSound(Sounds::SOUND_A_LEVELUP);
    }
}

void AnimalAni::finishChewing()
{
    chewing_ = {};
    if (body_.eyes() != "eat")
        return;
    returnEyes();
    playSound(rng().chance(0.5) ? Sounds::SOUND_EAT_END0 : Sounds::SOUND_EAT_END1);
}

void AnimalAni::afterEvol()
{
    overlays_.startSparkles();
}

void AnimalAni::actTuto1()
{
    overlays_.showGold(false);
    if (pointer_)
        pointer_->init();
}

} // namespace mirrowen
