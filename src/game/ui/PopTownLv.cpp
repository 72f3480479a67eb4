/*
 * Refills its widgets at each opening from DataMgr and TownMgr, and does not follow changes while
 * it is open. init() first makes sure that the contents are built, then reads the town's level
 * once and hands it on, so that the progress and the next reward speak of the same level. The
 * reward node is the one part whose children come and go: showNextReward() fills it and hide()
 * empties it. The other widgets stay and only take new numbers or texts.
 */
#include "game/ui/PopTownLv.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"
#include "game/objects/town/PlotPicture.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.9;
constexpr double kMiddle = kStageCentre.x;
constexpr Rect kPanel{14, 66, 452, 620};
constexpr Rect kProgressCard{38, 114, 404, 250};
constexpr Rect kRewardWell{38, 402, 404, 254};
constexpr Rect kRewardRibbon{30, 376, 420, 62};

constexpr double kBadgeY = 184;
constexpr double kLevelY = 190;
constexpr double kBarY = 252;
constexpr double kBarInset = 5;
// Taken off the fill's height as a whole, whereas kBarInset counts once for each end of its width.
constexpr double kBarSpareHeight = 20;
constexpr double kExpY = 302;
constexpr double kSlashRoom = 10;
constexpr int kExpDigits = 7;
constexpr double kBonusesY = 336;
constexpr double kHeaderY = 402;
constexpr double kRewardY = 524;
constexpr double kNameY = 626;
constexpr double kBuildingScale = 0.7;
constexpr double kIconScale = 1.4;

constexpr TrText kGoldBonus{"동물 골드생산 증가 : {}%", "Animal gold production : +{}%", "動物ゴールドの生産 : {}%"};
constexpr TrText kFeedBonus{"사료생산 증가 : {}%", "Feed production : +{}%", "飼料の生産増加 : {}%"};
constexpr TrText kHeader{"다음 레벨에 얻을 수 있는 아이템", "Next Level Item", "次のレベルのアイテム"};
constexpr TrText kMoreGold{"동물 골드생산 1% 증가", "Animal gold production +1%", "動物ゴールドの生産 1%"};
constexpr TrText kMoreFeed{"사료생산 1% 증가", "Feed production +1%", "飼料の生産増加 1%"};

constexpr Placement centredAt(double y)
{
    return {kMiddle, y, Anchor::Centre};
}

} // namespace

void PopTownLv::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, atlas.frame("townPopTitle0000")).closeButton().onTriggered(*this, [this] { hide(); });
    // Later panels lie over earlier ones. The ribbon must follow the well, because it runs from y
    // 376 to 438 and covers the well's top edge at 402.
    for (const auto& [area, look] : {std::pair{kProgressCard, Panel::Look::Card},
                                     {kRewardWell, Panel::Look::Well},
                                     {kRewardRibbon, Panel::Look::Ribbon}})
        place<Panel>({area.x, area.y}, look, area.width, area.height);

    addProgress();
    place<Image>(centredAt(kRewardY), atlas.frame("townPopGlow0000"));
    place<Image>(centredAt(kNameY), atlas.frame("townPopName0000"));
    // An empty node whose origin is the centre of the glow, so a picture placed at 0, 0 lands in
    // the middle. It is added after the glow and the name plate in order to be drawn over them.
    reward_ = place({kMiddle, kRewardY});
    reward_->setName("nextReward");

    bonuses_ = place<TextField>(centredAt(kBonusesY), 390, 26, "", withMarkup(boldText(byLang(20, 16, 16))));
    place<TextField>(centredAt(kHeaderY), 350, 28, kHeader.str(), outlinedText(20));
    rewardName_ = place<TextField>(centredAt(kNameY), 260, 28, "", boldText(20, kWhite));
}

void PopTownLv::addProgress()
{
    const Atlas& atlas = Assets::getPopup1();
    place<Image>(centredAt(kBadgeY), atlas.frame("townPopLvBg0000"));
    barFill_ =
        place<Image>({kMiddle, kBarY, Anchor::Top}, atlas.frame("collBar0001")).add<Image>(atlas.frame("collBar0000"));
    barFill_->setName("expBar");
    place<Image>(centredAt(kExpY), atlas.frame("slashMark0000"));
    // The two numbers grow away from the slash: this one ends 10 to the left of the middle and the
    // needed one starts 10 to the right, so the slash can stay where it is for any count of
    // digits.
    gained_ = place<NumObj>({kMiddle - kSlashRoom, kExpY, Anchor::Right}, kExpDigits, NumObj::PWM, NumObj::RIGNT);
    gained_->setName("expGained");
    needed_ = place<NumObj>({kMiddle + kSlashRoom, kExpY, Anchor::Left}, kExpDigits, NumObj::PWM, NumObj::LEFT);
    needed_->setName("expNeeded");
    level_ = place<NumObj>(centredAt(kLevelY), 2, NumObj::CWBB, NumObj::CENTER);
}

void PopTownLv::init()
{
    ensureBuilt();
    playSound(Sounds::SOUND_POP_OPEN);
    const int townLv = DataMgr::getInstance().townLv();
    showProgress(townLv);
    showBonuses();
    rewardName_->setText(showNextReward(townLv));
    setVisible(true);
}

void PopTownLv::hide()
{
    playSound(Sounds::SOUND_CLICK);
    // The popup may be told to hide before its first opening, when reward_ does not exist yet.
    if (built())
        reward_->removeChildren();
    setVisible(false);
}

// TOWN_NEED_EXP holds running totals, with the start of level n at index n - 1 and its end at
// index n. With totals of 100 and 250 around the level and 160 points in hand, it shows 60 / 150.
// The level must be at least 1, or the first index falls below the table.
void PopTownLv::showProgress(int townLv)
{
    const auto levelStart = TownMgr::TOWN_NEED_EXP[townLv - 1];
    level_->setNum(townLv);
    gained_->setNum(DataMgr::getInstance().townExp() - levelStart);
    needed_->setNum(TownMgr::TOWN_NEED_EXP[townLv] - levelStart);

    // Reads back the two numbers just set, so it has to follow them. In the example above the
    // share is 0.4.
    const double share = static_cast<double>(gained_->num()) / static_cast<double>(needed_->num());
    const Size bar = barFill_->frame().size;
    // Only the width between the insets follows the share: a frame 310 wide at 0.4 shows (310 -
    // 10) * 0.4 = 120.
    barFill_->setClipRect(
        Rect{kBarInset, kBarInset, (bar.width - 2 * kBarInset) * share, bar.height - kBarSpareHeight});
}

void PopTownLv::showBonuses()
{
    const auto& town = TownMgr::getInstance();
    bonuses_->setText(inColor(Const::COLOR_GOLD, kGoldBonus.format(town.plusG())) + "  " +
                      inColor(Const::COLOR_FEED, kFeedBonus.format(town.plusF())));
}

// Fills the reward node and returns the text for the name plate. The old picture goes first, so at
// the top level, where nothing follows, both the node and the name end up empty.
std::string PopTownLv::showNextReward(int townLv)
{
    reward_->removeChildren();
    if (townLv >= TownMgr::TOWN_MAX_LEVEL)
        return {};

    const int next = townLv + 1;
    // The test is on the level to come, not the present one. A town standing exactly at
    // TOWN_EX_RUBY already gets a bonus icon here, since its next level lies beyond.
    if (next > TownMgr::TOWN_EX_RUBY) {
        const bool gold = TownMgr::bringsGoldBonus(next);
        const Frame& icon = Assets::getTown().frame("itemIcon", gold ? Const::TOWN_POP_GOLD : Const::TOWN_POP_FEED);
        reward_->place<Image>({0, 0, Anchor::Centre}, icon).setScale(kIconScale);
        return (gold ? kMoreGold : kMoreFeed).str();
    }

    const TownPtr plot = TownMgr::getInstance().getLastUpTownData(next);
    // A level without a plot leaves the well and the name empty.
    if (!plot)
        return {};
    auto& picture = reward_->add<PlotPicture>();
    picture.setScale(kBuildingScale);
    picture.showOpened(*plot);
    return ResourceMgr::getTownInfo(plot->type, plot->type_idx, plot->area()).title;
}

} // namespace mirrowen
