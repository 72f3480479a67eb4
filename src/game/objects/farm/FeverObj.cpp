/*
 * Plays the fever over the whole stage: first the title, then, once its animation completes, the
 * lights and stars. A stage-sized quad takes the touches, and each one that begins is passed to
 * FarmSpMgr, which decides whether it hit the angel. A hit shows one of three sparks, used in
 * turn. Everything is built once in the constructor, so init and destroy just start and stop it
 * and can be repeated for each fever.
 */
#include "game/objects/farm/FeverObj.h"

#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "game/main/Assets.h"
#include "game/manager/AniMgr.h"
#include "game/objects/farm/FarmSpMgr.h"

namespace mirrowen {

namespace {

constexpr double kSparkRate = 30;

Armature& addEffect(Node& parent, std::string name)
{
    auto& effect =
        parent.place<Armature>({kStageCentre.x, kStageCentre.y}, AniMgr::getInstance().getCommonFactory(), name);
    effect.setName(std::move(name));
    effect.setTouchable(false);
    effect.setVisible(false);
    return effect;
}

// The effect needs the clock to move, so this and stopEffect must be used as a pair.
void startEffect(Armature& effect)
{
    effect.setVisible(true);
    AnimationClock::shared().add(effect);
    effect.play("a1");
}

void stopEffect(Armature& effect)
{
    effect.setVisible(false);
    AnimationClock::shared().remove(effect);
}

} // namespace

FeverObj::FeverObj()
{
    add<Quad>(kStageWidth, kStageHeight, kBlack, 0).onTouch(*this, [this](const TouchEvent& event) {
        for (const Touch& touch : event.touches())
            if (touch.phase == TouchPhase::Began)
                strike(touch.position);
    });

    title_ = addEffect(*this, "A_fever");
    title_->completed.connect(*this, [this](const std::string&) { showLights(); });
    light_ = addEffect(*this, "A_fever_light");

    stars_ = Assets::addEmitter(*this, Particles::Fever, "feverStarPS0000");
    if (stars_) {
        stars_->setName("feverStars");
        stars_->setSource(kStageCentre);
    }

    for (auto& spark : sparks_) {
        spark = place<Clip>({0, 0, Anchor::Centre}, Assets::getFarm().frames("feverHitEff"), kSparkRate);
        spark->setName("spark");
        spark->setTouchable(false);
        spark->setVisible(false);
    }
    setVisible(false);
}

void FeverObj::init()
{
    setVisible(true);
    startEffect(*title_);
}

void FeverObj::showLights()
{
    stopEffect(*title_);
    startEffect(*light_);
    if (stars_)
        stars_->start();
}

void FeverObj::strike(Point at)
{
    if (!FarmSpMgr::getInstance().chkFeverAngel(at))
        return;
    // Hits take sparks 0, 1, 2 and then 0 again, so a quick fourth hit moves the first spark.
    Clip& spark = *sparks_[colIdx_++ % sparks_.size()];
    spark.setPosition(at);
    spark.setVisible(true);
    spark.playOnce();
}

// Stops title and lights alike, since the fever may end during either.
void FeverObj::destroy()
{
    setVisible(false);
    stopEffect(*title_);
    stopEffect(*light_);
    if (stars_) {
        stars_->stop();
        stars_->clear();
    }
    for (const auto& spark : sparks_)
        spark->setVisible(false);
}

} // namespace mirrowen
