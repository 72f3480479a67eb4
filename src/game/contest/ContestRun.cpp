/*
 * Builds the race and its view on reaching the stage, then drives both from one frame callback.
 * The race reports events through signals, which become sounds, sparks and HUD changes. When it
 * ends, the buttons stop answering and, after a delay, the host gets the player's rank.
 */
#include "game/contest/ContestRun.h"

#include "engine/skeleton/AnimationClock.h"
#include "game/contest/DepthOrder.h"
#include "game/contest/obj/PowerButton.h"
#include "game/contest/run/RunHud.h"
#include "game/contest/run/RunMap.h"
#include "game/contest/run/RunRace.h"
#include "game/contest/run/RunnerSprite.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InContest.h"
#include "platform/Device.h"

namespace mirrowen {

ContestRun::ContestRun(InContest& host) : ContestSprite(host) {}

// Defined here, where RunRace is complete, because the unique_ptr must be able to delete it.
ContestRun::~ContestRun() = default;

// The race comes first: the map, the runner sprites and the signal connections all use it.
void ContestRun::addedToStage()
{
    const int maxRuby = DataMgr::getInstance().tutoFlag ? RunCourse::kNoRubies : RunCourse::MAX_RUBY;
    race_ = std::make_unique<RunRace>(host_.getAllAnimalData(), maxRuby);
    buildWorld();
    hud_ = add<RunHud>();
    buildControls();
    listenToRace();
    onFrame(*this, [this] { step(); });
}

void ContestRun::buildWorld()
{
    mapSp_ = add<RunMap>(race_->course());
    const BySide<std::string> nicks = host_.getAllNickData();
    for (int side = 0; side < kSides; ++side)
        runners_[side] = mapSp_->field().add<RunnerSprite>(race_->runner(side), nicks[side]);
    // Sorted once at the start, since step() repeats this only every kDepthSortFrames frames.
    mapSp_->ctlDepth();
    sparks_.addTo(*mapSp_);
}

void ContestRun::buildControls()
{
    const Atlas& atlas = Assets::getContestRun();
    powerButton_ = place<PowerButton>(CoolDownButton::kLeftPlace, atlas, NumObj::CRW);
    powerButton_->pressed.connect(*this, [this] { powerUp(); });
    jumpButton_ = place<CoolDownButton>(CoolDownButton::kRightPlace, atlas, "jumpBtn", JUMP_BTN_MAX_T);
    jumpButton_->setName("jumpButton");
    jumpButton_->pressed.connect(*this, [this] { jump(); });
}

void ContestRun::listenToRace()
{
    race_->scored.connect(*this, [this](int score) { hud_->showScore(score); });
    race_->ranked.connect(*this, [this] { hud_->showPlace(race_->runner(kOwnSide).rank); });
    race_->bumped.connect(*this, [] { playSound(Sounds::SOUND_SLAM_HIT0); });
    race_->pickedUp.connect(*this, [this](const RunAnimal& runner) { runners_[runner.animalIdx]->playPickUp(); });
    race_->hurdleHit.connect(*this, [this](const RunAnimal& runner, const RunHurdle& hurdle) {
        playSound(Sounds::SOUND_SLAM_HIT1);
        // The sparks appear midway between the two: a runner at x 100 and a hurdle at 140 give
        // 120.
        sparks_.play((runner.position + hurdle.position) * 0.5);
        if (runner.animalIdx == kOwnSide)
            camera_.shake();
    });
    race_->ended.connect(*this, [this] {
        setAnswering(false);
        // The rank is read when the delay is over, so race_ must still exist then.
        after(kFinishDelay, [this] { host_.finishStart(race_->runner(kOwnSide).rank); });
    });
}

// The argument is not needed, as addedToStage() has already chosen the number of rubies from the
// tutorial flag.
void ContestRun::start(bool /*tutorial*/)
{
    race_->start();
    setAnswering(true);
}

void ContestRun::step()
{
    // Advances even while the power button freezes the rest, so the shared animation clock does
    // not stop with the race.
    AnimationClock::shared().advance();
    if (powerButton_->frozen())
        return;
    race_->step();
    if (!race_->started())
        return;

    for (const auto& runner : runners_)
        runner->follow();
    // The camera reads the position that follow() has just given the player's sprite. In the other
    // order it would trail by a frame.
    mapSp_->scrollTo(camera_.follow(mapSp_->position(), runners_[kOwnSide]->position(), rng()));
    jumpButton_->step();
    powerButton_->step();
    if (race_->frames() % kDepthSortFrames == 0)
        mapSp_->ctlDepth();
    // The shown time stands still once play is over, while runners and camera go on.
    if (race_->playing())
        hud_->showTime(race_->elapsedMillis());
}

// A press while the runner may not move is dropped whole, so it costs no cool-down.
void ContestRun::jump()
{
    RunAnimal& runner = race_->runner(kOwnSide);
    if (!runner.moveFlag())
        return;
    playSound(Sounds::SOUND_CLICK);
    jumpButton_->startCoolDown();
    runner.startJump();
}

void ContestRun::powerUp()
{
    RunAnimal& runner = race_->runner(kOwnSide);
    // The button decides when powerOn() runs. The callback holds a reference into race_, which
    // must outlive it.
    if (runner.moveFlag())
        powerButton_->fire(host_, *runners_[kOwnSide], [&runner] { runner.powerOn(); });
}

void ContestRun::setAnswering(bool answering)
{
    powerButton_->setAnswering(answering);
    jumpButton_->setAnswering(answering);
}

// Needs the race, so it has to be called before destroy().
void ContestRun::getResultData()
{
    host_.setResultData(race_->outcome());
}

// The race goes last, because the sprites were built on its runners and the callbacks read it.
void ContestRun::destroy()
{
    releaseOwned();
    removeChildren();
    race_.reset();
}

} // namespace mirrowen
