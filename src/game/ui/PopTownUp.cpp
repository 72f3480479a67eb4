/*
 * Presents the level that DataMgr already holds when init() runs, so the rise must be recorded
 * before the popup opens. That one level chooses the picture, the sentence and the number. init()
 * starts the light and the stars, and both ways out, hide() and dismiss(), pass through close(),
 * which stops them and empties the reward node. hide() then goes on to Game::linkScorePop(), which
 * dismiss() leaves out. The OK button leads through confirm() to hide(), while sharing leaves the
 * popup open.
 */
#include "game/ui/PopTownUp.h"

#include "engine/display/Image.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/text/TextField.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/objects/TextStyles.h"
#include "game/objects/town/PlotPicture.h"
#include "game/util/QorUtil.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.9;
constexpr double kMiddle = kStageCentre.x;
constexpr Placement kLight{250, 400};
constexpr double kLightScale = 2;
constexpr Placement kTitle{kMiddle, 66, Anchor::Top};
constexpr Placement kLevel{kMiddle, 134, Anchor::Centre};
constexpr Placement kDescription{kMiddle, 562, Anchor::Centre};
constexpr Point kOkCentre = spots::kTownLevelOk.centre();
// The mirror image of the OK button about the middle of the stage, so moving that button's spot
// moves both.
constexpr Point kShareCentre{kStageWidth - kOkCentre.x, kOkCentre.y};
constexpr double kPlotBaseDrop = 58;
constexpr double kIconScale = 1.6;
constexpr double kFadeTime = 1;

constexpr ParticleColor kNewStar{1, 1, 1, 1};
constexpr ParticleColor kOldStar{1, 1, 1, 0.3};

constexpr TrText kShareText{"{} 님이 새로운 아이템을 획득했습니다! 마이 미로웬!", "{} obtained new items! My Mirrowen!",
                            "{} 様が 新しいアイテムを もらいました! My Mirrowen!"};

// The exact levels are tested before the range. If the contest or the feed level lies below
// TOWN_EX_RUBY, the general line about the town's expansion would otherwise take its place. Levels
// beyond TOWN_EX_RUBY fall through to the line about production.
std::string describe(int townLv)
{
    if (townLv == TownMgr::TOWN_EX_CONTEST)
        return tr("동물대회장이 사용 가능합니다.", "Animals contest is available.", "動物会場が使用可能です。");
    if (townLv == TownMgr::TOWN_EX_FEED)
        return tr("새로운 사료공장이 사용 가능합니다.", "A new feed mill is available.",
                  "新しい飼料工場が使用可能です。");
    if (townLv == TownMgr::TOWN_EX_RUBY)
        return tr("루비장식이 업그레이드 되었습니다.", "Ruby decorations have been upgraded.",
                  "ルビーの装飾がアップグレードされました。");
    if (townLv < TownMgr::TOWN_EX_RUBY)
        return tr("마을이 확장되었습니다.", "The town has expanded.", "村が拡張されました。");
    return tr("생산량이 증가되었습니다.", "Production has increased.", "生産量は増加した。");
}

} // namespace

void PopTownUp::buildContents()
{
    add<Quad>(kStageWidth, kStageHeight, kBlack, kVeilOpacity);
    light_ = place<Armature>(kLight, AniMgr::getInstance().getCommonFactory(), "A_light1");
    light_->setScale(kLightScale);
    light_->setTouchable(false);
    reward_ = place({kStageCentre.x, kStageCentre.y});
    reward_->setName("levelReward");

    const Atlas& atlas = Assets::getPopup1();
    place<Image>(kTitle, atlas.frame("townUpTitle0000"));
    addClickButton(*this, "townUpOk", atlas.frame("townUpOkBtn0000"), kOkCentre).onTriggered(*this, [this] {
        confirm();
    });
    addClickButton(*this, "shareButton", atlas.frame("townUpShareBtn0000"), kShareCentre).onTriggered(*this, [this] {
        share();
    });
    level_ = place<NumObj>(kLevel, 2, NumObj::CWBB, NumObj::CENTER);
    level_->setName("newTownLevel");
    TextStyle oneLine = outlinedText(20);
    oneLine.wrap = false;
    description_ = place<TextField>(kDescription, 350, 50, "", oneLine);

    // Added after the light, the reward, the buttons and the texts, so that it covers them while
    // it fades. The stars come later still and fly over the white.
    whiteCover_ = add<Quad>(kStageWidth, kStageHeight, kWhite);
    stars_ = Assets::addEmitter(*this, Particles::NewItem1, "starPS0000");
    // There may be no emitter, so each use of stars_ is behind this test.
    if (stars_) {
        stars_->setSource(kStageCentre);
        stars_->setColors(kNewStar, kOldStar);
    }
}

void PopTownUp::init()
{
    ensureBuilt();
    // The light moves only while it is on the shared clock. close() takes it off again, which
    // keeps a hidden popup from being animated.
    AnimationClock::shared().add(*light_);
    light_->play("a1");
    if (stars_)
        stars_->start();

    const int townLv = DataMgr::getInstance().townLv();
    showReward(townLv);
    description_->setText(describe(townLv));
    level_->setNum(townLv);
    fadeFromWhite();

    playSound(Sounds::SOUND_POP_OPEN);
    playSound(Sounds::SOUND_ITEM_DRAW2);
    setVisible(true);
}

void PopTownUp::hide()
{
    // Without this, hiding a popup that is already closed would still call linkScorePop().
    if (!visible())
        return;
    close();
    game_.linkScorePop();
}

// Over the title screen, a rating prompt would greet a player who has just lost the connection.
void PopTownUp::dismiss()
{
    if (visible())
        close();
}

// Undoes what init() started. Both callers test visible() first, so it runs once for an opening.
// The stars are cleared as well as stopped, so that none are left over for the next opening.
void PopTownUp::close()
{
    AnimationClock::shared().remove(*light_);
    if (stars_) {
        stars_->stop();
        stars_->clear();
    }
    reward_->removeChildren();
    setVisible(false);
}

// Takes the level just reached, where PopTownLv looks one level ahead: what that popup promises at
// level 9 is what this one shows at level 10. Levels beyond TOWN_EX_RUBY bring a bonus icon, and
// the others the plot that they opened, if there is one.
void PopTownUp::showReward(int townLv)
{
    reward_->removeChildren();
    if (townLv > TownMgr::TOWN_EX_RUBY) {
        const int icon = TownMgr::bringsGoldBonus(townLv) ? Const::TOWN_POP_GOLD : Const::TOWN_POP_FEED;
        reward_->place<Image>({0, 0, Anchor::Centre}, Assets::getTown().frame("itemIcon", icon)).setScale(kIconScale);
        return;
    }

    const TownPtr plot = TownMgr::getInstance().getLastUpTownData(townLv);
    if (!plot)
        return;
    // Everything but a farm plot stands on a base. It is placed before the picture so as to lie
    // behind it, 58 below the centre.
    if (plot->type != Const::TOWN_FARM)
        reward_->place<Image>({0, kPlotBaseDrop, Anchor::Centre}, Assets::getTown().frame("townUpBase0000"));
    reward_->add<PlotPicture>().showOpened(*plot);
}

// The last run left the cover hidden and transparent, so both are reset before the tween starts.
// CircIn begins slowly, which holds the white for a moment before it clears. The cover is hidden
// at the end rather than left in place at alpha 0.
void PopTownUp::fadeFromWhite()
{
    whiteCover_->setVisible(true);
    whiteCover_->setAlpha(1);
    whiteCover_->tween(kFadeTime).alpha(0).ease(Ease::CircIn).onComplete([this] { whiteCover_->setVisible(false); });
}

void PopTownUp::share() const
{
    const auto& save = SaveMgr::getInstance();
    save.shareImage(QorUtil::StageCapture(), kShareText.format(save.getNick()));
}

// The quest is announced before hide(), and so comes ahead of the request for a rating that hide()
// may bring.
void PopTownUp::confirm()
{
    QuestMgr::getInstance().announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_TOWN_EX);
    hide();
}

} // namespace mirrowen
