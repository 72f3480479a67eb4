/*
 * Acts out a SlamAnimal by answering its signals with animations, sounds and tweens. The handlers
 * read the state back from the animal, so it must change its state before it emits. Place and
 * facing have no signal: the caller has to run follow() to keep them up to date.
 */
#include "game/contest/obj/SlamFigure.h"

#include "game/contest/obj/ContestBarObj.h"
#include "game/contest/obj/SlamAnimal.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/AnimalBody.h"

namespace mirrowen {

namespace {

constexpr double kFallSeconds = 0.5;
constexpr double kFallenScale = 0.2;
constexpr double kDropHeight = 80;

} // namespace

SlamFigure::SlamFigure(SlamAnimal& animal, std::string nick)
    : ContestFigure(animal.animal(), animal.animalIdx, std::move(nick)), animal_(animal)
{
    animal.entered.connect(*this, [this] { enter(); });
    animal.fell.connect(*this, [this] { fall(); });
    animal.replaced.connect(*this, [this] { dropIn(); });
    animal.slamChanged.connect(*this, [this] { showSlam(); });
    animal.powerChanged.connect(*this, [this] { showPower(); });
    animal.staminaChanged.connect(*this, [this] { bar().setBar(animal_.staminaLeft()); });
    animal.pickedUp.connect(*this, [this] { playPickUp(); });
    animal.boxOpened.connect(*this, [this](BoxEffect effect) { showBoxEffect(effect); });
    animal.boxWoreOff.connect(*this, [this] { endBoxEffect(); });
    follow();
}

void SlamFigure::follow()
{
    setPosition(animal_.position);
    changeDir(animal_.facesLeft());
}

void SlamFigure::gotoGameover()
{
    // An animal that is out of the ring keeps its fallen look and does not cheer.
    if (!animal_.moveFlag)
        return;
    ani("act");
    body().showEyes("good");
}

void SlamFigure::enter()
{
    runOn();
    flashArrow();
}

void SlamFigure::fall()
{
    playSound(Sounds::SOUND_SLAM_DROP);
    ani("down");
    body().showEyes("bad");
    stopActive();
    tween(kFallSeconds).alpha(0).scale(kFallenScale).ease(Ease::CircIn);
}

void SlamFigure::dropIn()
{
    // Undoes the fade and the shrinking that fall() left behind.
    setAlpha(1);
    setScale(kScale);
    makeAnimal(animal_.animal());
    // A replacement sends no staminaChanged, so the bar is filled here.
    bar().setBar(1, ContestBarObj::Move::Instant);
    ani("drop");
    lift().setY(-kDropHeight);
    // Takes as long as the animal's wait before init(), so it lands as play begins.
    lift().tween(SlamAnimal::kDropSeconds).y(0);
}

void SlamFigure::showSlam()
{
    // The same signal marks both ends of a slam, and the state tells which.
    if (animal_.slamming()) {
        playSound(Sounds::SOUND_SLAM_ACT);
        ani("push");
    } else {
        runOn();
    }
}

void SlamFigure::showPower()
{
    runOn();
    showPowered(animal_.getPowerOn());
}

void SlamFigure::runOn()
{
    ani(animal_.getPowerOn() ? "move" : "run");
}

} // namespace mirrowen
