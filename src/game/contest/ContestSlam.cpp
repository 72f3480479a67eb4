/*
 * Runs one SlamMatch on the stage and reports how it came out. Each unfrozen frame steps the rules
 * first, then the two buttons, and then moves the pictures to where the match now has them. The
 * match answers through its signals: scored and reentered refresh the counters, while ended shuts
 * the buttons and, after a delay, gives the host the player's place. Entering the stage builds all
 * of this, so it has to come before start(), which only sets the match going and opens the
 * buttons.
 */
#include "game/contest/ContestSlam.h"

#include "engine/display/Image.h"
#include "engine/skeleton/AnimationClock.h"
#include "game/contest/DepthOrder.h"
#include "game/contest/SlamRing.h"
#include "game/contest/obj/PowerButton.h"
#include "game/contest/obj/SlamFigure.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InContest.h"

namespace mirrowen {

namespace {

// The boards are one picture, with wells for the numbers.
constexpr Placement kScoreLabelPlace{22, 33, Anchor::Left};
constexpr Placement kScorePlace{238, 33, Anchor::Right};
constexpr Placement kAnimalsLabelPlace{274, 33, Anchor::Left};
constexpr Placement kAnimalsLeftPlace{397, 33, Anchor::Centre};
constexpr Placement kTeamSizePlace{441, 33, Anchor::Centre};
constexpr int kScoreDigits = 6;
constexpr double kCountUpSeconds = 0.3;

} // namespace

ContestSlam::ContestSlam(InContest& host) : ContestSprite(host) {}

ContestSlam::~ContestSlam() = default;

void ContestSlam::addedToStage()
{
    // The match is made first, because the ring and the counters read it and connect to its
    // signals while they are being built.
    match_ = std::make_unique<SlamMatch>(host_.getAllAnimalData());
    ring_ = add<SlamRing>(*match_, host_.getAllNickData());
    addCounters();
    addButtons();
    match_->ended.connect(*this, [this] { finish(); });
    onFrame(*this, [this] { step(); });
}

void ContestSlam::addCounters()
{
    const Atlas& atlas = Assets::getContestSlam();
    add<Image>(atlas.frame("counterBoards0000"));

    place<Image>(kScoreLabelPlace, langFrame(atlas, "scoreTxt"));
    score_ = place<NumObj>(kScorePlace, kScoreDigits, NumObj::CSW, NumObj::RIGNT);
    score_->setName("score");
    score_->init();
    match_->scored.connect(*this,
                           [this] { score_->countTo(match_->outcome().score, kCountUpSeconds).ease(Ease::CircOut); });

    place<Image>(kAnimalsLabelPlace, langFrame(atlas, "animalTxt"));
    // The team's full size is written once and kept, while the number beside it goes down as
    // animals are used up.
    place<NumObj>(kTeamSizePlace, 1, NumObj::CSY).setNum(match_->animalsLeft());
    animalsLeft_ = place<NumObj>(kAnimalsLeftPlace, 1, NumObj::CSY);
    animalsLeft_->setName("animalsLeft");
    animalsLeft_->setNum(match_->animalsLeft());
    match_->reentered.connect(*this, [this] { animalsLeft_->setNum(match_->animalsLeft()); });
}

void ContestSlam::addButtons()
{
    const Atlas& atlas = Assets::getContestSlam();
    powerButton_ = place<PowerButton>(CoolDownButton::kLeftPlace, atlas, NumObj::CSW);
    powerButton_->pressed.connect(*this, [this] { powerUp(); });
    slamButton_ = place<CoolDownButton>(CoolDownButton::kRightPlace, atlas, "slamBtn", SLAM_MAX_T);
    slamButton_->setName("slamButton");
    slamButton_->pressed.connect(*this, [this] { slam(); });
}

void ContestSlam::start(bool tutorial)
{
    match_->start(tutorial);
    setAnswering(true);
}

void ContestSlam::step()
{
    AnimationClock::shared().advance();
    // A freeze holds back the match, the cool-downs and the ring together, so none of them gets
    // ahead of the others.
    if (powerButton_->frozen())
        return;
    match_->step();
    slamButton_->step();
    powerButton_->step();
    ring_->follow();
    // Sorts at frames 10, 20, 30 and so on. Before the start the count stays at 0, so every
    // unfrozen frame sorts.
    if (match_->frame() % kDepthSortFrames == 0)
        ring_->ctlDepth();
}

void ContestSlam::slam()
{
    SlamAnimal& own = match_->animal(kOwnSide);
    // Without an animal in play the press is ignored before the cool-down starts, so it costs the
    // player nothing.
    if (!own.moveFlag)
        return;
    playSound(Sounds::SOUND_CLICK);
    slamButton_->startCoolDown();
    own.requestSlam();
}

void ContestSlam::powerUp()
{
    if (match_->animal(kOwnSide).moveFlag)
        powerButton_->fire(host_, ring_->figure(kOwnSide), [this] { match_->animal(kOwnSide).powerOn(); });
}

void ContestSlam::finish()
{
    setAnswering(false);
    // Losing the last animal brings no reentered signal, so the final 0 has to be written here.
    animalsLeft_->setNum(match_->animalsLeft());
    after(kFinishDelay, [this] { host_.finishStart(match_->animal(kOwnSide).rank); });
}

void ContestSlam::setAnswering(bool answering)
{
    slamButton_->setAnswering(answering);
    powerButton_->setAnswering(answering);
}

void ContestSlam::getResultData()
{
    host_.setResultData(match_->outcome());
}

void ContestSlam::destroy()
{
    // The ring keeps a reference to the match, so the children are removed before the match is
    // freed.
    releaseOwned();
    removeChildren();
    match_.reset();
}

} // namespace mirrowen
