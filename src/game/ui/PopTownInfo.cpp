// The building popup's frame, and what its views share: the arrows, upgrading, and the glow after a purchase.
#include "game/ui/PopTownInfo.h"

#include "engine/display/Clip.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/PriceTag.h"
#include "game/objects/town/NoticeBoard.h"
#include "game/objects/town/PlotPicture.h"
#include "game/ui/PopMsg.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr double kFadeInTime = 0.1;
constexpr double kGlowTime = 0.5;
constexpr double kBuildingScale = 1.2;

constexpr double kMiddle = kStageCentre.x;
constexpr Point kHelpCentre{kStageWidth - spots::kBuildingBack.centre().x, 142}; // below the top bar's buttons
constexpr double kTitleY = 142;                                                  // clear of the tutorial's tip banner
constexpr double kLockY = 390;
constexpr double kDescBoardY = 154;
constexpr double kDescWidth = 400;
constexpr double kInfoBoardY = 594;
constexpr double kInfoWidth = 440;
constexpr Point kLevelSign{14, 266};
constexpr Point kLevelNumber{55, 303};
constexpr Placement kPriceOnButton{68, 53};
constexpr double kPriceRoom = 112;

constexpr std::pair<std::string_view, int> kHabitatQuests[] = {
    {Const::AREA_HOUSE, QuestMgr::QUEST_FARM_H_LV},
    {Const::AREA_LAND, QuestMgr::QUEST_FARM_L_LV},
    {Const::AREA_WOOD, QuestMgr::QUEST_FARM_W_LV},
    {Const::AREA_WATER, QuestMgr::QUEST_FARM_S_LV},
};

} // namespace

PopTownInfo::PopTownInfo(Game& game) : Popup(game)
{
    views().popTownInfo = *this;
}

void PopTownInfo::buildContents()
{
    backBox_ = place<Image>({kMiddle, 0, Anchor::Top}, Assets::getPopupBg1().frame("townPopBg0000"));
    // Starts transparent so that the first opening has something to fade in from; hide returns it
    // to this state for the next one.
    backBox_->setAlpha(0);
    townArmature_ = place<PlotPicture>({kStageCentre.x, kStageCentre.y});
    townArmature_->setName("building");
    townArmature_->setScale(kBuildingScale);
    lockMark_ = place<Image>({kMiddle, kLockY, Anchor::Centre}, Assets::getPopup1().frame("lockMark0000"));

    addSigns();
    addFeedBar();
    addNavigation();
    addActions();
    addCageControls();
}

void PopTownInfo::addSigns()
{
    const Atlas& town = Assets::getTown();
    place<Image>({kLevelSign.x, kLevelSign.y}, town.frame("townLvTxt0000"));
    lvNumObj_ = place<NumObj>({kLevelNumber.x, kLevelNumber.y, Anchor::Left}, 2, NumObj::TYB, NumObj::LEFT);
    lvNumObj_->setName("buildingLevel");
    descBoard_ = place<NoticeBoard>({kMiddle, kDescBoardY, Anchor::Top}, town.frame("townDescBg0000"), kDescWidth);
    infoBoard_ = place<NoticeBoard>({kMiddle, kInfoBoardY, Anchor::Top}, town.frame("townInfoBg0000"), kInfoWidth);
    titleTxt_ =
        place<Clip>({kMiddle, kTitleY, Anchor::Centre}, town.frames(tr("townTitleK", "townTitleE", "townTitleJ")));
}

void PopTownInfo::addNavigation()
{
    const Atlas& town = Assets::getTown();
    addButton(*this, "leftArrow", town.frame("arrowL0000"), spots::kBuildingLeftArrow.centre())
        .onTriggered(*this, [this] { step(-1); });
    addButton(*this, "rightArrow", town.frame("arrowR0000"), spots::kBuildingRightArrow.centre())
        .onTriggered(*this, [this] { step(1); });

    const Atlas& popup = Assets::getPopup1();
    addClickButton(*this, "closeButton", popup.frame("backBtn0000"), spots::kBuildingBack.centre())
        .onTriggered(*this, [this] { hide(); });
    addClickButton(*this, "helpButton", popup.frame("qBtn0000"), kHelpCentre).onTriggered(*this, [this] {
        openHelp();
    });
}

void PopTownInfo::addActions()
{
    // The right column must stand where the tutorial points, so moving one of the two positions
    // alone stops the build.
    static_assert(kRightActionX == spots::kBuildingAction.centre().x);
    sellBtn_ = addAction("removeButton", "removeBtn0000", kLeftActionX, &PopTownInfo::offerRemoval);
    upgBtn_ = addAction("upgradeButton", "shopUpgBtn0000", kCentreActionX, &PopTownInfo::offerUpgrade);
    // Make, care and buy share one spot, so a view may show only one of them after clearView has
    // hidden all three.
    makeBtn_ = addAction("makeFeedButton", "feedMakeBtn0000", kRightActionX, &PopTownInfo::makeFeed);
    careBtn_ = addAction("careButton", "careBtn0000", kRightActionX, &PopTownInfo::enterCage);
    buyBtn_ = addAction("buyButton", "shopBuyBtn0000", kRightActionX, &PopTownInfo::offerPurchase);

    upgPrice_ = upgBtn_->place<PriceTag>(kPriceOnButton, kPriceRoom);
    makePrice_ = makeBtn_->place<PriceTag>(kPriceOnButton, kPriceRoom);
    buyPrice_ = buyBtn_->place<PriceTag>(kPriceOnButton, kPriceRoom);
}

Ref<Button> PopTownInfo::addAction(std::string name, std::string_view frame, double x, void (PopTownInfo::*action)())
{
    Button& button =
        addButton(*this, std::move(name), Assets::getPopup1().frame(frame), {x, spots::kBuildingAction.centre().y});
    // Every action added here runs behind this check, so the member functions passed in may use
    // townData_ without testing it.
    button.onTriggered(*this, [this, action] {
        if (townData_) // a second finger may be lifted after the first has closed the popup
            (this->*action)();
    });
    return button;
}

// Also the way to redraw: the arrows and a finished purchase come back through here. clearView has
// to run before the view is chosen, since the views turn on their own parts and rely on the others
// being off. A farm plot counts as a cage from level 1 and as an empty plot at level 0.
void PopTownInfo::init(const TownPtr& plot)
{
    ensureBuilt();
    // Fades only when coming from hidden; stepping to another building leaves the backdrop as it
    // is.
    if (!visible())
        backBox_->tween(kFadeInTime).alpha(1);
    setVisible(true);
    townData_ = plot;

    clearView();
    if (shows(Const::TOWN_FEED))
        showMill();
    else if (shows(Const::TOWN_DECO))
        showDeco();
    else if (shows(Const::TOWN_FARM) && plot->lv() > 0)
        showCage();
    else if (shows(Const::TOWN_FARM))
        showEmptyPlot();
}

void PopTownInfo::hide()
{
    townData_.reset();
    setVisible(false);
    // The popup may be hidden before its contents exist, when backBox_ refers to nothing yet. The
    // fade is cancelled before the reset, or a running one would go on raising the alpha.
    if (built()) {
        backBox_->cancelTweens();
        backBox_->setAlpha(0);
    }
}

void PopTownInfo::destroy()
{
    townData_.reset();
    releaseContents();
}

// The null test lets callers ask at any time: while the popup is hidden, every type answers false.
bool PopTownInfo::shows(std::string_view type) const
{
    return townData_ && townData_->type == type;
}

// Takes away all that only some of the views have.
void PopTownInfo::clearView()
{
    for (Node* part : std::initializer_list<Node*>{lockMark_.get(), feedBar_.get(), cageControls_.get(), sellBtn_.get(),
                                                   upgBtn_.get(), makeBtn_.get(), careBtn_.get(), buyBtn_.get()})
        part->setVisible(false);
    // showCage takes this board away, so it must be brought back for the view that follows.
    infoBoard_->setVisible(true);
}

// What every view has: the picture, the title and the level.
TownInfo PopTownInfo::showBuilding()
{
    TownInfo info = ResourceMgr::getTownInfo(townData_->type, townData_->type_idx, townData_->area());
    townArmature_->showBuilding(*townData_);
    titleTxt_->setCurrentFrame(info.frame.value_or(0));
    lvNumObj_->setNum(std::max(townData_->lv(), 1)); // an empty plot previews level 1
    return info;
}

// The direction is -1 or 1. Mills, decorations and built cages move to the next built plot in
// their own list; an empty plot stays the same plot and changes only the habitat it previews.
void PopTownInfo::step(int direction)
{
    playSound(Sounds::SOUND_WEAK_CLICK);
    const auto& town = TownMgr::getInstance();
    if (shows(Const::TOWN_FEED))
        showNeighbour(town.getFeedData(), direction);
    else if (shows(Const::TOWN_DECO))
        showNeighbour(town.getDecoExData(), direction);
    else if (shows(Const::TOWN_FARM) && townData_->lv() > 0)
        showNeighbour(town.getFarmExData(), direction);
    else if (shows(Const::TOWN_FARM))
        stepHabitat(direction);
}

// The next one that is built, round the ends of the list.
void PopTownInfo::showNeighbour(const TownList& list, int direction)
{
    // A signed count, because direction can be negative and the remainder below must not be taken
    // on unsigned numbers.
    const auto count = std::ssize(list);
    auto position = std::ranges::find(list, townData_) - list.begin();
    for (auto tried = 0; tried < count; ++tried) {
        // Adding count keeps the sum from going below zero: in a list of 5, stepping back from 0
        // gives (0 - 1 + 5) % 5 = 4. The last try lands on the starting plot again, so a lone
        // built one is simply shown anew. An empty list never gets here, which also avoids a
        // remainder by zero.
        position = (position + direction + count) % count;
        if (list[position]->lv() > 0) {
            init(list[position]);
            return;
        }
    }
}

void PopTownInfo::openHelp()
{
    const char* topic = shows(Const::TOWN_FEED) ? "makefeed" : shows(Const::TOWN_DECO) ? "deco" : "anicage";
    game_.showCustomPopup(Const::POPUP_HELP, std::string(topic));
}

std::optional<PopTownInfo::Upgrade> PopTownInfo::nextUpgrade() const
{
    // An empty result can also mean a hidden popup or an empty plot, not only the top level. A
    // filled one guarantees that townData_ is set.
    if (!townData_ || townData_->lv() == 0)
        return std::nullopt;
    if (shows(Const::TOWN_FEED))
        return millUpgrade();
    return shows(Const::TOWN_DECO) ? decoUpgrade() : cageUpgrade();
}

// The button stays visible at the top level, with another face and no price; tapping it then
// brings the message from offerUpgrade that no level is left.
void PopTownInfo::showUpgrade(double x)
{
    const auto upgrade = nextUpgrade();
    upgBtn_->setVisible(true);
    upgBtn_->setX(x);
    upgBtn_->setFrame(Assets::getPopup1().frame("shopUpgBtn", upgrade ? 0 : 1));
    upgPrice_->setVisible(upgrade.has_value());
    // The sign carries the currency: -30 is shown as 30 rubies, 2000 as 2000 gold.
    if (upgrade)
        upgPrice_->setPrice(upgrade->price < 0 ? Const::PRICE_RUBY : Const::PRICE_GOLD, std::abs(upgrade->price));
}

void PopTownInfo::offerUpgrade()
{
    playSound(Sounds::SOUND_WEAK_CLICK);
    const auto& player = DataMgr::getInstance();
    auto& message = PopMsg::getInstance();
    const auto upgrade = nextUpgrade();
    if (!upgrade)
        message.init("item_max_level");
    else if (upgrade->price < 0 && player.userRuby() < -upgrade->price)
        message.init("not_enough_ruby");
    else if (player.userGold() < upgrade->price)
        message.init("not_enough_gold_charge");
    else
        message.init("upg_townobj", upgrade->gain);
}

// The upgrade is worked out afresh, because the popup may have closed while the question stood;
// then nothing is sent. From level 3 it asks for level 4, with the price still signed. Mills send
// an empty area.
void PopTownInfo::upgTownObj()
{
    if (const auto upgrade = nextUpgrade())
        ConnectMgr::getInstance().buyTown(TownPurchase::Upgrade, townData_->idx, townData_->lv() + 1, upgrade->price,
                                          true, shows(Const::TOWN_FEED) ? "" : townData_->area());
}

void PopTownInfo::afterBuyAct(const TownPtr& plot)
{
    // A purchase may finish after the player has closed the popup, and must not open it again.
    if (!visible())
        return;
    init(plot);
    // init comes first, so the picture already shows the new level while it goes from full
    // brightness back to normal in half a second.
    townArmature_->setBrightness(1);
    townArmature_->tween(kGlowTime).brightness(0);
    playSound(Sounds::SOUND_A_LEVELUP);
    if (!DataMgr::getInstance().tutoFlag)
        checkQuests(*plot);
}

void PopTownInfo::checkQuests(const TownData& plot) const
{
    auto& quests = QuestMgr::getInstance();
    if (plot.type == Const::TOWN_FEED)
        quests.announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_FEED_LV);
    for (const auto& [habitat, quest] : kHabitatQuests)
        if (plot.area() == habitat)
            quests.announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, quest);
}

} // namespace mirrowen
