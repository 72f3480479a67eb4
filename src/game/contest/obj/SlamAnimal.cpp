/*
 * Works out how a side's animal drives itself in the ring. Each frame steer() makes a push towards
 * the target, and drive() spends it on cruising, on starting a slam or on keeping one going. Mass
 * and speed are computed on request from the base figures and the current effects, so nothing
 * needs undoing when an effect ends. Only the velocity is changed by driving; moving the animal is
 * left to the caller.
 */
#include "game/contest/obj/SlamAnimal.h"

#include "game/contest/ContestTeams.h"
#include "game/gameManager/AnimalData.h"
#include "platform/Device.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr double kLeastMass = 50;
constexpr double kMassPerPower = 0.08;
constexpr double kLeastSpeed = 0.25;
constexpr double kSpeedPerPoint = 0.0004;
constexpr double kEnergyPerStamina = 800;

constexpr double kExhaustedMass = 0.1;
constexpr double kExhaustedSpeed = 0.5;
constexpr double kSlamMass = 1.5;
constexpr double kPoweredSpeed = 0.15;
constexpr double kBumpGateSeconds = 0.1;

// In pushes.
constexpr double kKick = 4;
constexpr double kPoweredKick = 6;
constexpr double kSlamDrive = 2;
constexpr double kPoweredDrive = 1.5;

// In frames.
constexpr int kSlamFrames = 25;
constexpr int kLongestSlamWait = 240;
constexpr int kLongestFirstSlamWait = 370; // of an animal that re-enters
constexpr int kFirstSlamSpread = 200;
constexpr int kFirstChoice = 40;
constexpr int kFirstChoiceSpread = 30;

} // namespace

SlamAnimal::SlamAnimal(AnimalPtr animal, int side, Point at, bool mirrored)
    : SlamObj(at), animalIdx(side), animal_(std::move(animal)), facesLeft_(!mirrored)
{
    resetSlamTime();
}

// Power 500 gives a mass of 50 + 40 = 90, speed 500 gives 0.25 + 0.2 = 0.45, and energy 800 gives
// a stamina of 2.
void SlamAnimal::init()
{
    const Stats stats = animal_->getTotalStatus();
    baseMass_ = kLeastMass + kMassPerPower * stats.power;
    baseSpeed_ = kLeastSpeed + kSpeedPerPoint * stats.speed;
    fullStamina_ = 1 + stats.energy / kEnergyPerStamina;
    stamina_ = fullStamina_;
    stopActive();
    bumpGateOpen_ = true;
    moveFlag = true;
    t = kFirstChoice + rng().below(kFirstChoiceSpread);
    entered.emit();
}

void SlamAnimal::fallOut()
{
    moveFlag = false;
    // A request left over from before the fall would set off a slam on re-entry.
    slamRequested_ = false;
    stopActive();
    fell.emit();
}

void SlamAnimal::reinputAnimal(AnimalPtr animal)
{
    animal_ = std::move(animal);
    doubleHit = nullptr;
    position = {};
    velocity = {};
    powerT_ = 0;
    // init() leaves tf_ alone, so this longer wait still holds when play begins.
    tf_ = -kLongestFirstSlamWait + rng().below(kFirstSlamSpread);
    // This is still the former animal's full value, which keeps staminaLeft() at 1 until init()
    // works out the new one.
    stamina_ = fullStamina_;
    replaced.emit();
    delayedCall(*this, kDropSeconds, [this] { init(); });
}

int SlamAnimal::getLv() const
{
    return animal_->lv();
}

bool SlamAnimal::own() const
{
    return animalIdx == kOwnSide;
}

double SlamAnimal::m() const
{
    if (getPowerOn())
        return POWER_M;
    // A base of 90, exhausted and slamming, gives 90 * 0.1 * 1.5 = 13.5. A power-up overrides all
    // of this.
    return baseMass_ * (stamina_ == 0 ? kExhaustedMass : 1) * (slamming() ? kSlamMass : 1);
}

double SlamAnimal::speed() const
{
    // A power-up replaces the base speed and hides exhaustion, but the box factors still apply to
    // it.
    const double unaided = getPowerOn() ? kPoweredSpeed : baseSpeed_ * (stamina_ == 0 ? kExhaustedSpeed : 1);
    return unaided * (speedUp_ ? kSpeedUpFactor : 1) * (slowDown_ ? kSlowDownFactor : 1);
}

void SlamAnimal::steer()
{
    drive(push());
    // Counted after driving, so the last powered frame still drives with power. Listeners already
    // find getPowerOn() false.
    if (powerT_ > 0 && --powerT_ == 0)
        powerChanged.emit();
    facesLeft_ = target ? target->position.x <= position.x : velocity.x < 0;
}

Point SlamAnimal::push() const
{
    const Point way = (target ? target->aimPoint() : Point{}) - position;
    const double distance = way.length();
    // A target 3 across and 4 down is 5 away, which gives (0.6, 0.8) times the speed. At distance
    // 0 there is no direction to divide out, so it pushes left.
    return (distance == 0 ? Point{-1, 0} : Point{way.x / distance, way.y / distance}) * speed();
}

// A slam starts with one kick and tf_ at 25. The next 24 frames push at double strength, and the
// one after ends the slam with a plain push and a new wait.
void SlamAnimal::drive(Point push)
{
    if (slamming()) {
        if (--tf_ > 0) {
            velocity = velocity + push * kSlamDrive;
            return;
        }
        resetSlamTime();
        velocity = velocity + push;
        // The exchange clears the request, so one request gives one slam; one made during a slam
        // waits for its end. Only an opponent's tf_ counts up here.
        slamChanged.emit();
    } else if (own() ? std::exchange(slamRequested_, false) : ++tf_ == 0) {
        tf_ = kSlamFrames;
        velocity = velocity + push * (getPowerOn() ? kPoweredKick : kKick);
        slamChanged.emit();
    } else {
        cruise(push);
    }
}

// Between slams. Only the player's animal has a top speed, which takes the sting out of the knocks it gets.
void SlamAnimal::cruise(Point push)
{
    velocity = velocity + push * (getPowerOn() ? kPoweredDrive : 1);
    // Scaling keeps the direction: (12, 16) has length 20 and becomes (6, 8).
    if (own() && velocity.length() > LIMIT_SPEED)
        velocity = velocity * (LIMIT_SPEED / velocity.length());
}

void SlamAnimal::resetSlamTime()
{
    // The draw must stay below 240, because tf_ has to start under 0 for the count to meet it.
    tf_ = -kLongestSlamWait + rng().below(kLongestSlamWait);
}

void SlamAnimal::powerOn()
{
    powerT_ = POWER_ACTIVE_T;
    powerChanged.emit();
}

void SlamAnimal::decStamina(double amount)
{
    if (stamina_ == 0)
        return;
    // Stopping at exactly 0 is what lets the other methods test for exhaustion with ==.
    stamina_ = std::max(0.0, stamina_ - amount);
    staminaChanged.emit();
}

void SlamAnimal::decStaminaNormal(double amount)
{
    if (stamina_ == 0 || !bumpGateOpen_)
        return;
    bumpGateOpen_ = false;
    delayedCall(*this, kBumpGateSeconds, [this] { bumpGateOpen_ = true; });
    decStamina(amount);
}

void SlamAnimal::eatItemEff(SlamItem::Type type)
{
    pickedUp.emit();
    if (type == SlamItem::Type::Box)
        openBox();
}

// A second box adds its effect to the first one's, and both end together.
void SlamAnimal::openBox()
{
    const BoxEffect effect = drawBoxEffect(rng());
    if (effect == BoxEffect::Refill) {
        stamina_ = fullStamina_;
        staminaChanged.emit();
    }
    speedUp_ |= effect == BoxEffect::SpeedUp;
    slowDown_ |= effect == BoxEffect::SlowDown;
    boxOpened.emit(effect);

    // Without this the first box's timer would cut the second one's effect short.
    boxEnd_.cancel();
    boxEnd_ = delayedCall(*this, kBoxEffectSeconds, [this] {
        stopActive();
        boxWoreOff.emit();
    });
}

void SlamAnimal::stopActive()
{
    speedUp_ = false;
    slowDown_ = false;
}

} // namespace mirrowen
