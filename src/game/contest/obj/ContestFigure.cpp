/*
 * Builds the look of one contest animal and changes it on request; nothing here decides a rule.
 * The constructor makes the effects first and the body last, and the body goes into the lift node
 * so that it can be raised or mirrored without moving the bar and the label. The body's animation
 * speed is shared state: box effects change it, while ani() and stopActive() both put it back to
 * 1.
 */
#include "game/contest/obj/ContestFigure.h"

#include "engine/display/Clip.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "game/contest/ContestTeams.h"
#include "game/contest/obj/ContestBarObj.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalResource.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/main/Assets.h"
#include "game/manager/AniMgr.h"
#include "game/objects/ani/AnimalBody.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double kBarY = -140;
constexpr double kChestY = -50;
constexpr Placement kBoxLabelPlace{30, -70, Anchor::BottomLeft};
constexpr double kEmitterScale = 1.3;
constexpr ParticleColor kEnergyStart{0.75, 1, 0.3, 1};
constexpr ParticleColor kEnergyFinish{0.75, 1, 0.3, 0};

constexpr double kChangeTime = 0.3;
constexpr double kArrowStay = 3;
constexpr double kSpeedUpPace = 2;
constexpr double kSlowDownPace = 0.3;

// Runs for the same time as the rules' box timers, so the particles end with the effect. An empty
// emitter is skipped.
void emitForABox(const Ref<ParticleEmitter>& emitter)
{
    if (emitter)
        emitter->start(kBoxEffectSeconds);
}

} // namespace

// own_ has to be set before bar_, whose team depends on it. The bar's text starts empty because
// makeAnimal() writes it.
ContestFigure::ContestFigure(const AnimalData& animal, int side, std::string nick)
    : own_(side == kOwnSide), nick_(std::move(nick)), lift_(add()),
      bar_(place<ContestBarObj>({0, kBarY}, "", own_ ? ContestBarObj::Team::Mine : ContestBarObj::Team::Opponent))
{
    setTouchable(false);
    setScale(kScale);
    addEffects();
    makeAnimal(animal);
    ani("d");
}

void ContestFigure::addEffects()
{
    boxLabel_ = place<Clip>(kBoxLabelPlace, Assets::getAnimalAddonC().frames("effPopup"));
    boxLabel_->setVisible(false);

    slowDown_ = addEmitter(Particles::Dec, "starPS0000", kChestY);
    speedUp_ = addEmitter(Particles::Inc, "starPS0000", 0);
    energy_ = addEmitter(Particles::Inc, "energyPS0000", 0);
    // The energy emitter borrows the settings of the speed-up one, so its own colours are put on
    // afterwards.
    if (energy_)
        energy_->setColors(kEnergyStart, kEnergyFinish);

    pickUp_ = place<Armature>({0, kChestY}, AniMgr::getInstance().getTempFactory(), "A_item");
    pickUp_->setVisible(false);
    // Hiding it on completion means that playPickUp() need only show it and start it.
    pickUp_->completed.connect(*this, [this](const std::string&) { pickUp_->setVisible(false); });
    AnimationClock::shared().add(*pickUp_);
}

Ref<ParticleEmitter> ContestFigure::addEmitter(Particles settings, std::string_view frame, double y)
{
    auto emitter = Assets::addEmitter(*this, settings, frame);
    if (emitter) {
        emitter->setY(y);
        emitter->setScale(kEmitterScale);
    }
    return emitter;
}

// An animal of the same kind keeps its body and is only dressed anew. The steps after the branch
// run in both cases, since level, item and stars can differ within a kind, and a new body needs
// its bones set.
void ContestFigure::makeAnimal(const AnimalData& animal)
{
    if (!body_ || body_->kind().code != animal.code) {
        lift_.removeChildren();
        body_ = lift_.add<AnimalBody>(animal.code);
    }
    body_->dress(AnimalRules::getStarFrame(animal.lv()), animal.itemcode());
    body_->bone("select").setAlpha(own_ ? 1 : 0);
    showArrow();
    bar_.setNick(fmt::format("LV.{}  {}", animal.lv(), nick_));
}

void ContestFigure::ani(std::string_view name)
{
    body_->setSpeed(1);
    body_->play(name);
}

void ContestFigure::changeDir(bool faceLeft)
{
    // Only the lift is mirrored, so the bar's text stays readable.
    lift_.setScaleX(faceLeft ? 1 : -1);
}

void ContestFigure::showArrow()
{
    Bone& arrow = body_->bone("arrow");
    // A fade still pending from flashArrow() would otherwise hide the arrow again.
    arrow.cancelTweens();
    arrow.setAlpha(own_ ? 1 : 0);
}

void ContestFigure::flashArrow()
{
    showArrow();
    body_->bone("arrow").tween(kChangeTime).delay(kArrowStay).alpha(0);
}

void ContestFigure::showPowered(bool powered)
{
    if (powered)
        body_->showEyes("good");
    else
        body_->restEyes();
    // This scales the whole figure, bar and label included, from 0.7 to 1 or back.
    tween(kChangeTime).scale(powered ? 1 : kScale);
}

void ContestFigure::playPickUp()
{
    pickUp_->setVisible(true);
    pickUp_->play("a1");
}

void ContestFigure::showBoxEffect(BoxEffect effect)
{
    // The effect's number is the frame's index, so the order of BoxEffect must match the frames.
    boxLabel_->setCurrentFrame(static_cast<int>(effect));
    boxLabel_->setVisible(true);
    boxLabel_->setScale(0);
    boxLabel_->tween(kChangeTime).scale(1).ease(Ease::BackOut);

    // An effect without a branch here, such as Ice, shows only its label.
    if (effect == BoxEffect::Refill) {
        emitForABox(energy_);
    } else if (effect == BoxEffect::SpeedUp) {
        emitForABox(speedUp_);
        body_->setSpeed(kSpeedUpPace);
    } else if (effect == BoxEffect::SlowDown) {
        emitForABox(slowDown_);
        body_->setSpeed(kSlowDownPace);
    }
}

void ContestFigure::endBoxEffect()
{
    // The label hides once it has shrunk, 0.3 s later, but the particles and the pace end at once.
    boxLabel_->tween(kChangeTime).scale(0).onComplete(*this, [this] { boxLabel_->setVisible(false); });
    stopActive();
}

void ContestFigure::stopActive()
{
    for (const auto& emitter : {slowDown_, speedUp_, energy_})
        if (emitter)
            emitter->stop();
    body_->setSpeed(1);
}

} // namespace mirrowen
