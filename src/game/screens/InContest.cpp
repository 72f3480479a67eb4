/*
 * Runs one contest from the VS panel to the result. initData() has to come first, since
 * loadAnimal() builds from the type and teams that it stores. From there one step sets off the
 * next: dismissing the VS panel plays the ready sign, whose end starts the game, and the end of
 * the finish sign collects the outcome. saveResult() then reports it or, in the tutorial, opens
 * the result directly. outcome_ is the state they share: report() turns it into rewards.
 */
#include "game/screens/InContest.h"

#include "engine/display/Quad.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "game/contest/ContestRun.h"
#include "game/contest/ContestSlam.h"
#include "game/contest/VsPanel.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopResult.h"
#include "game/views/Views.h"

#include <initializer_list>

namespace mirrowen {

namespace {

constexpr double kCoverOpacity = 0.8;
constexpr double kGoDelay = 1;
constexpr int kTutorialScore = 1;
constexpr int kTutorialExp = 11;

void playSign(Armature& sign)
{
    sign.setVisible(true);
    sign.play("a1");
}

} // namespace

InContest::InContest(Game& game) : Screen(game)
{
    views().inContest = *this;
}

void InContest::initData(ContestType kind, const AnimalList& myTeam, const std::vector<ContestOpponent>& opponents,
                         std::int64_t price, int avgLv)
{
    // at() throws if fewer than two opponents are passed; further ones are ignored.
    const ContestOpponent& a = opponents.at(0);
    const ContestOpponent& b = opponents.at(1);
    nowContestType_ = kind;
    teams_ = makeContestTeams(myTeam, a, b, avgLv);
    owners_ = {{{SaveMgr::getInstance().getNick(), DataMgr::getInstance().userThumb},
                {a.nick, a.user_thumb},
                {b.nick, b.user_thumb}}};
    startPrice_ = price;
    pointNum_ = 0;
    expNum_ = 0;
    // Sums over the player's own team alone, restarted from zero above so that a second contest
    // does not add to the first. Levels 3, 5 and 8 give an expNum_ of 16.
    for (const AnimalPtr& animal : myTeam) {
        pointNum_ += AnimalRules::getStarFrame(animal->lv());
        expNum_ += animal->lv();
    }
}

void InContest::loadAnimal()
{
    // The old contents go first, and the skeletons are parsed before ensureBuilt(), because
    // addSign() takes its armatures from AniMgr's factory while the contents are built.
    releaseContents();
    AniMgr::getInstance().parseContest(getAnimalData());
    AniMgr::getInstance().parseContestCommon();
    ensureBuilt();
    initialize();
}

std::vector<std::string> InContest::getAnimalData() const
{
    // Lists a kind once however many teams field it, in order of first appearance: codes a, b, a,
    // c give a, b, c.
    std::vector<std::string> kinds;
    for (const AnimalList& team : teams_)
        for (const AnimalPtr& animal : team)
            if (std::ranges::count(kinds, animal->code) == 0)
                kinds.push_back(animal->code);
    return kinds;
}

BySide<std::string> InContest::getAllNickData() const
{
    return {owners_[0].nick, owners_[1].nick, owners_[2].nick};
}

void InContest::buildContents()
{
    if (nowContestType_ == CONTEST_SLAM)
        contest_ = add<ContestSlam>(*this);
    else
        contest_ = add<ContestRun>(*this);

    readySign_ = addSign("A_ready");
    speakTheLanguage(*readySign_, {"readyWords", "goWords"});
    // The game starts when the sign has played out, not at the "go" sound, which runs on a timer
    // of its own.
    readySign_->completed.connect(*this, [this](const std::string&) {
        readySign_->setVisible(false);
        contest_->start(DataMgr::getInstance().tutoFlag);
    });
    finishSign_ = addSign("A_finish");
    speakTheLanguage(*finishSign_, {"finishWords"});
    // The result is fetched before saveResult(), which computes the rewards from outcome_.
    finishSign_->completed.connect(*this, [this](const std::string&) {
        finishSign_->setVisible(false);
        contest_->getResultData();
        saveResult();
    });

    // Added after the game and before the power sign, so that it darkens the one and leaves the
    // other bright.
    cover_ = add<Quad>(kStageWidth, kStageHeight, kBlack, kCoverOpacity);
    cover_->setName("powerCover");
    cover_->setVisible(false);
    powerSign_ = addSign("A_powerup");
    speakTheLanguage(*powerSign_, {"words"});

    add<VsPanel>(owners_).dismissed.connect(*this, [this] { getReady(); });
    result_ = add<PopResult>(game_, *this);
}

Armature& InContest::addSign(std::string_view skeleton)
{
    auto& sign = place<Armature>({kStageCentre.x, kStageCentre.y}, AniMgr::getInstance().getTempFactory(), skeleton);
    sign.setName(std::string(skeleton));
    sign.setTouchable(false);
    sign.setVisible(false);
    // The shared clock is what moves the sign on. Without it, completed would not fire and the
    // contest would stop at the sign.
    AnimationClock::shared().add(sign);
    return sign;
}

void InContest::initialize()
{
    game_.hideInterload();
    setVisible(true);
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playMusic(nowContestType_ == CONTEST_SLAM ? SoundMgr::BGM_SLAM : SoundMgr::BGM_RUN);
    // Counted per contest and sent with the report, so it has to start again at zero here.
    usePowerNum_ = 0;
}

void InContest::getReady()
{
    playSign(*readySign_);
    playSound(Sounds::SOUND_READY);
    after(kGoDelay, [] { playSound(Sounds::SOUND_GO); });
}

void InContest::usePowerEff(Point onStage)
{
    cover_->setVisible(true);
    powerSign_->setPosition(onStage);
    playSign(*powerSign_);
    // Hides the cover and the sign by time, without waiting for the end of the animation.
    after(kPowerEffectSeconds, [this] {
        cover_->setVisible(false);
        powerSign_->setVisible(false);
    });
    ++usePowerNum_;
}

void InContest::finishStart(int rank)
{
    playSign(*finishSign_);
    // rank counts from 1. In the languages other than Korean, rank 2 shows pose "i2" for the
    // number and "i3", the "nd", for its ending.
    finishSign_->childArmature("num").stopAt(fmt::format("i{}", rank));
    // Korean has one ending for every place. The poses after it are "st", "nd" and "rd".
    finishSign_->childArmature("num_sub").stopAt(fmt::format("i{}", byLang(1, rank + 1, rank + 1)));
    playSound(Sounds::SOUND_CONTEST_END);
}

ContestReport InContest::report() const
{
    const int place = outcome_.places[kOwnSide];
    // The prize for the place comes on top of the gold won during the game. pointNum_ goes in as
    // the team's base sum, which contestPoints() combines with the place.
    return {.score = outcome_.score,
            .gold = OutingRules::contestPrize(startPrice_, place) + outcome_.gold,
            .ruby = outcome_.ruby,
            .usepower = usePowerNum_,
            .point = OutingRules::contestPoints(pointNum_, place),
            .exp = expNum_};
}

void InContest::saveResult()
{
    ContestReport earned = report();
    if (!DataMgr::getInstance().tutoFlag) {
        ConnectMgr::getInstance().endContest(nowContestType_, earned);
        return;
    }
    // The tutorial replaces just these three values. Gold, ruby and the power count stay as
    // report() worked them out.
    earned.score = kTutorialScore;
    earned.point = 0;
    earned.exp = kTutorialExp;
    result_->init({nowContestType_, owners_, outcome_.places, earned, std::nullopt});
}

void InContest::showContestResult(const ContestStanding& standing)
{
    // The reply can come after the contents were released, and then there is no panel to fill. The
    // rewards are worked out again from the same fields that saveResult() used.
    if (result_)
        result_->init({nowContestType_, owners_, outcome_.places, report(), standing});
}

void InContest::endContest()
{
    // Makes a second call harmless: contest_ is emptied below, so the change of screen is asked
    // for once.
    if (!contest_)
        return;
    contest_->destroy();
    contest_.reset();
    game_.changeScreen(ScreenKey::kContest, ScreenKey::kTown);
}

void InContest::disposeTemporarily()
{
    // Releases the nodes before the atlases that they draw from are removed.
    releaseContents();
    teams_ = {};
    // The views and the atlas of the kind just played. Each game draws only from its own atlas, its rank labels too.
    Assets::removeTextureAtlas("popup_contest");
    Assets::removeTextureAtlas(nowContestType_ == CONTEST_SLAM ? "contest_slam" : "contest_run");
}

} // namespace mirrowen
