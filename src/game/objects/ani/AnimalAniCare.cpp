// AnimalAni: its needs, the care that serves them and what that pays, and the gold that it makes.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/tables/FarmUpgData.h"
#include "game/main/Const.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/AnimalAni.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/objects/ani/AnimalOverlays.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "game/screens/InFarm.h"
#include "game/ui/PopMsg.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

// The chance of a need grows with each check. After care it starts below 0, which gives a few seconds of peace.
constexpr double needProbPlus = 0.003;
// A reset lands between these two values, and each failed check adds 0.003, so the chance needs
// about two to six checks to climb back to 0.
constexpr double needProbResetMin = -0.006;
constexpr double needProbResetMax = -0.018;

constexpr std::int64_t kLongAbsence = 1800; // seconds
constexpr double kNeedChanceAfterAbsence = 0.7;

constexpr int kToolLevels = 5;
constexpr int kRubsToClean = 20;
constexpr int kToyFrames = 900;
constexpr int kJoyFrames = 120;
constexpr Point kStretched{0.8, 1.2};

constexpr Point kFloatOffset{0, -40};
constexpr Point kDropOffset{0, -60};

bool inTutorial()
{
    return DataMgr::getInstance().tutoFlag;
}

std::int64_t now()
{
    return BoardMgr::getInstance().getSvrTime();
}

AnimalAni::Need randomNeed()
{
    return static_cast<AnimalAni::Need>(rng().below(AnimalAni::kNeedCount));
}

} // namespace

// Frames lie in runs of five, one run for each tool, and the array's order must follow the Need
// values. Tool 2 at level 3 gives 2 * 5 + 3 - 1 = 12. Level 0 shares the frame of level 1, and
// at() throws for a tool outside the four.
int AnimalAni::toolFrame(Need tool, const FarmUpgData& cage)
{
    const std::array levels{cage.towelLv, cage.drugLv, cage.goldToyLv, cage.feedToyLv};
    return tool * kToolLevels + std::max(levels.at(tool), 1) - 1;
}

// Sets the animal's state without animation. A need is drawn at once, with a 70% chance, when more
// than 1800 seconds lie between updt and the server's time; otherwise needs are left to
// chkNeedAct().
void AnimalAni::chkInitAct()
{
    if (inTutorial())
        return;
    if (now() - DataMgr::getInstance().updt > kLongAbsence && rng().chance(kNeedChanceAfterAbsence))
        startNeedAct(randomNeed());
    chkMaxGoldPopup(false);
}

// The chance is tried before it is raised, and it stands still while a need is open. Gold is
// checked on either path, since it can fall due during a need.
void AnimalAni::chkNeedAct()
{
    if (inTutorial())
        return;
    if (need_ == NEED_NONE && rng().chance(needProb_)) {
        startNeedAct(randomNeed(), true);
        needProb_ = needProbInit;
    } else if (need_ == NEED_NONE) {
        needProb_ += needProbPlus;
    }
    chkMaxGoldPopup(true);
}

// Replaces whatever need was set. setDustAni() also runs for the other needs, with false, so that
// no dirt stays on an animal that now wants something else. Dirt leaves the eyes alone and starts
// a fresh count of rubs.
void AnimalAni::startNeedAct(Need need, bool animated)
{
    need_ = need;
    setDustAni(need == NEED_CLEAN, animated);
    if (need == NEED_CLEAN)
        rubsLeft_ = kRubsToClean;
    else
        body_.showEyes(need == NEED_DRUG ? "bad" : "ang");
    overlays_.showNeed(toolFrame(need, cage_), animated);
}

// The level test comes first, so goldPeriod() is asked only for levels above 0. The goldShown()
// test keeps a repeated check from growing the same bubble again.
void AnimalAni::chkMaxGoldPopup(bool animated)
{
    const int lv = animal_->lv();
    if (lv > 0 && !overlays_.goldShown() && now() - animal_->goldT >= AnimalRules::goldPeriod(lv))
        overlays_.showGold(animated);
}

// Gold counts from goldT, which moves only after a payment. A call that finds nothing made returns
// early and so keeps the time already run up.
void AnimalAni::getAnimalGold()
{
    const std::int64_t made = AnimalMgr::getInstance().getAnimalGold(*animal_, now());
    if (made <= 0)
        return;
    payGold(made);
    animal_->goldT = now();
    overlays_.hideGold();
    if (!inTutorial())
        SaveMgr::getInstance().saveAnimalLoacal();
}

// The count drops only while the need is dirt, thanks to the short-circuit. From 20, the twentieth
// rub brings it to 0 and completes the need.
void AnimalAni::cleanAct()
{
    if (need_ == NEED_CLEAN && --rubsLeft_ <= 0)
        compNeedAct();
}

// Dirt goes only by rubbing: a dropped towel is taken, to no effect.
bool AnimalAni::dropNeedObjAct(int tool)
{
    // The feed box is tested before the need, so it works whatever the animal wants. A false
    // return means that the tool does not fit the need. The drug completes its need at once, while
    // a toy only starts the play and leaves the need open.
    if (tool == NEED_FEED_LEVELUP)
        offerFeast();
    else if (tool != need_)
        return false;
    else if (need_ == NEED_DRUG)
        compNeedAct();
    else if (need_ != NEED_CLEAN)
        makerAni();
    return true;
}

// The feed box feeds up to the next evolution gate, as far as the player's feed goes.
void AnimalAni::offerFeast()
{
    auto& animals = AnimalMgr::getInstance();
    const AnimalMgr::Sprite self = *this;
    const FeedPlan plan = animals.chkEatFeedToEvol(self);
    // A plan with no feed ends in a notice. The tutorial feeds without asking, and otherwise the
    // popup gets the plan to put to the player.
    if (plan.feed == 0)
        PopMsg::getInstance().init("feed_to_evol_failed", self, plan);
    else if (inTutorial())
        animals.eatFeedToEvolTuto(self);
    else
        PopMsg::getInstance().init("feed_to_evol", self, plan);
}

// Restarts counter_ against a limit of 900 frames. The need and its reward are untouched here;
// compNeedAct() settles both.
void AnimalAni::makerAni()
{
    playSound(Sounds::SOUND_TOY_ACT);
    toyPlay_ = true;
    counter_ = 0;
    limit_ = kToyFrames;
    refreshOverlays(false);
    bounce(kStretched);
    playWithToy();
}

// Needs an open need, because the default branch pays feed for whatever the cases above do not
// name. The reward is chosen by need_, so need_ may be cleared only after the switch. goodAni()
// comes last and puts happy eyes over the "bad" or "ang" ones.
void AnimalAni::compNeedAct()
{
    switch (need_) {
    case NEED_CLEAN:
        setDustAni(false, true);
        payGold(cage_.towelValue);
        break;
    case NEED_DRUG:
        overlays_.playHeal();
        playSound(Sounds::SOUND_HEAL);
        payGold(cage_.drugValue);
        break;
    case NEED_GOLD_TOY: payGold(cage_.goldToyValue); break;
    default: payFeed(cage_.feedToyValue);
    }
    need_ = NEED_NONE;
    overlays_.hideNeed();
    needProb_ = rng().between(needProbResetMin, needProbResetMax);
    goodAni();
}

// Shares counter_ and limit_ with makerAni(), so the 120 frames of joy replace what was left of a
// toy's 900. The velocity is cleared so that the animal does not slide on while it acts.
void AnimalAni::goodAni()
{
    good_ = true;
    velocity_.reset();
    counter_ = 0;
    limit_ = kJoyFrames;
    ani("act");
    body_.showEyes("good");
}

// Alters no balance itself: the sum floats up as a text, and FarmSpMgr gets the same sum to drop
// as a coin from a little higher.
void AnimalAni::payGold(std::int64_t gold)
{
    screen_.showPlusItem(Const::TOWN_POP_GOLD, gold, position() + kFloatOffset);
    FarmSpMgr::getInstance().makeCoin(gold, position() + kDropOffset);
}

void AnimalAni::payFeed(std::int64_t feed)
{
    screen_.showPlusItem(Const::TOWN_POP_FEED, feed, position() + kFloatOffset);
    FarmSpMgr::getInstance().makeFeed(feed, position() + kDropOffset);
}

} // namespace mirrowen
