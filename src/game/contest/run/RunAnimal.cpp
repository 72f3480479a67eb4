/*
 * Holds a side's runner through the race: its timers, speed, stamina and place on the course.
 * move() counts most timers once a frame, but the power-up has its own countdown in
 * countPowerDown(), which the caller must run as well. speed_ is a stored product, so whatever
 * changes one of its factors has to call setNowSpeed() afterwards. Each change that can be seen or
 * heard goes out as an event.
 */
#include "game/contest/run/RunAnimal.h"

#include "game/contest/run/RunCourse.h"
#include "game/gameManager/AnimalData.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kSize = 50;
constexpr double kOpponentsEdge = 0.02;
constexpr double kDrain = 0.002; // of stamina, each running frame

constexpr double kPoweredFactor = 1.5;
constexpr double kExhaustedFactor = 0.6;
constexpr double kBurstFactor = 1.5;

constexpr int kBurstFrames = 45;
constexpr int kLeastJumpGap = 130;
constexpr int kJumpGapChoices = 100;
constexpr int kContactGap = 30;
constexpr double kFreezeSeconds = 1;

// True in the frame in which it reaches 0.
bool runsOut(int& framesLeft)
{
    // A timer already at 0 stays there and gives false, so it fires once per setting.
    return framesLeft > 0 && --framesLeft == 0;
}

} // namespace

RunAnimal::RunAnimal(AnimalPtr animal, int side, const RunCourse& course)
    : RunHitObj({RunCourse::START_POS_ARR[side], {}, kSize, DEFAULT_M}), animalIdx(side), course_(course),
      animalData_(std::move(animal))
{
    resetJumpTime();
}

void RunAnimal::init()
{
    const Stats stats = animalData_->getTotalStatus();
    // Power 500 gives 20 + 15 = 35, the frames that a jump lasts before the fall.
    str_ = static_cast<int>(std::floor(20 + stats.power / 1000.0 * 30));
    defaultStamina_ = 1 + stats.energy / 800.0;
    // Speed 300 gives 0.28 + 0.1 = 0.38, and an opponent gets 0.40.
    defaultSpeed_ = 0.28 + stats.speed / 3000.0;
    if (animalIdx != kOwnSide)
        defaultSpeed_ += kOpponentsEdge;
    // Cleared before resetStamina(), which works the speed out anew.
    speedupOn_ = speeddnOn_ = false;
    resetStamina();
    moveFlag_ = true;
    happened.emit(Event::Started);
}

void RunAnimal::move()
{
    if (moveFlag_) {
        if (runsOut(jumpT_))
            endJump();
        decStaminaNormal(kDrain);
        // The side is tested first, so the timer for unasked jumps never counts down for the
        // player's own animal.
        if (animalIdx != kOwnSide && runsOut(tf_)) {
            startJump();
            resetJumpTime();
        }
    }
    // This and the contact timers below run on even while the animal is out of play.
    if (runsOut(changeTi_)) {
        setNowSpeed();
        happened.emit(Event::BurstEnded);
    }
    runsOut(eff1T_);
    runsOut(eff2T_);
}

void RunAnimal::gotoGameover(bool finished)
{
    if (!moveFlag_)
        return;
    // Tells a fall that is still pending not to report a landing.
    over_ = true;
    moveFlag_ = jumpFlag_ = false;
    happened.emit(finished ? Event::Finished : Event::Stopped);
}

// A base of 0.4 with power and a burst gives 0.4 * 1.5 * 1.5 = 0.9. Exhaustion counts only without
// power.
void RunAnimal::setNowSpeed()
{
    speed_ = defaultSpeed_;
    if (getPowerOn())
        speed_ *= kPoweredFactor;
    else if (stamina_ <= 0)
        speed_ *= kExhaustedFactor;
    if (speedupOn_)
        speed_ *= kSpeedUpFactor;
    if (speeddnOn_)
        speed_ *= kSlowDownFactor;
    if (bursting())
        speed_ *= kBurstFactor;
}

void RunAnimal::resetStamina()
{
    stamina_ = defaultStamina_;
    setNowSpeed();
}

void RunAnimal::decStaminaNormal(double amount)
{
    if (stamina_ <= 0)
        return;
    stamina_ = std::max(0.0, stamina_ - amount);
    setNowSpeed();
    happened.emit(Event::Tired);
}

Point RunAnimal::target() const
{
    return spurtFlag_ ? RunCourse::START_POS_ARR[animalIdx] : course_.vGold[pathCnt_].position;
}

std::size_t RunAnimal::getPathCnt() const
{
    // The points still to come after the current one: with 10 points and pathCnt_ at 7, it is 2.
    // The course needs at least one point, as the subtraction is unsigned.
    return course_.vGold.size() - 1 - pathCnt_;
}

// At the last point the index stays where it is and target() switches to the side's starting
// place. Otherwise the result tells whether the new index is listed in changePos.
bool RunAnimal::nextPath()
{
    if (getPathCnt() == 0) {
        spurtFlag_ = true;
        return false;
    }
    ++pathCnt_;
    return std::ranges::count(course_.changePos, pathCnt_) > 0;
}

void RunAnimal::reinputAnimal(AnimalPtr animal)
{
    animalData_ = std::move(animal);
    jumpFlag_ = false;
    // Set before init(), so that the speed worked out there includes the burst.
    changeTi_ = kBurstFrames;
    happened.emit(Event::Relayed);
    init();
}

void RunAnimal::resetJumpTime()
{
    tf_ = kLeastJumpGap + rng().below(kJumpGapChoices);
}

void RunAnimal::startJump()
{
    jumpT_ = str_;
    jumpFlag_ = true;
    happened.emit(Event::Jumped);
}

void RunAnimal::endJump()
{
    happened.emit(Event::Falling);
    // jumpFlag_ stays up during the fall and drops only on landing.
    delayedCall(*this, kFallSeconds, [this] {
        if (over_)
            return;
        jumpFlag_ = false;
        happened.emit(Event::Landed);
    });
}

void RunAnimal::powerOn()
{
    powerT_ = POWER_ACTIVE_T;
    m = POWER_M;
    setNowSpeed();
    happened.emit(Event::PowerChanged);
}

void RunAnimal::countPowerDown()
{
    if (!runsOut(powerT_))
        return;
    // powerT_ is already 0 here, so mass and speed both return to their unpowered values.
    m = DEFAULT_M;
    setNowSpeed();
    happened.emit(Event::PowerChanged);
}

BoxEffect RunAnimal::openBox()
{
    // Only the animal in last place draws with Ice as the bound. Ice changes nothing here; the
    // caller gets it back to act on.
    const BoxEffect effect = drawBoxEffect(rng(), rank == kSides ? BoxEffect::Ice : BoxEffect::SlowDown);
    if (effect == BoxEffect::Refill)
        resetStamina();
    speedupOn_ |= effect == BoxEffect::SpeedUp;
    speeddnOn_ |= effect == BoxEffect::SlowDown;
    setNowSpeed();

    // Effects add up, and all end together.
    boxEffectsEnd_.cancel();
    boxEffectsEnd_ = delayedCall(*this, kBoxEffectSeconds, [this] { stopActive(); });
    boxOpened.emit(effect);
    return effect;
}

void RunAnimal::stopActive()
{
    speedupOn_ = speeddnOn_ = false;
    setNowSpeed();
    happened.emit(Event::BoxEffectsEnded);
}

void RunAnimal::iceAct()
{
    // An animal that is already frozen, or not in play, is left alone, so a freeze is not
    // extended.
    if (!moveFlag_)
        return;
    moveFlag_ = false;
    velocity = {};
    happened.emit(Event::Frozen);
    delayedCall(*this, kFreezeSeconds, [this] {
        moveFlag_ = true;
        happened.emit(Event::Thawed);
    });
}

bool RunAnimal::chkSound(Contact contact)
{
    // Bumps and other contacts have separate timers, so one does not silence the other. After a
    // true, the same kind gives false until move() has run 30 times.
    int& framesLeft = contact == Contact::Bump ? eff1T_ : eff2T_;
    if (framesLeft > 0)
        return false;
    framesLeft = kContactGap;
    return true;
}

} // namespace mirrowen
