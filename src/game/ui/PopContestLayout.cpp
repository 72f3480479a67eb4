// What the contest entry popup is made of. Positions are its own, 40 above where they show on the stage.
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/custom/TutorialSpots.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxA.h"
#include "game/objects/OrderObj.h"
#include "game/objects/Panel.h"
#include "game/objects/PriceTag.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopContest.h"
#include "game/util/ScrollSprite.h"

namespace mirrowen {

namespace {

constexpr Rect kPanel{0, 68, 480, 648};
constexpr Placement kTitlePlace{240, 72, Anchor::Centre};
constexpr Point kBackCentre{40, 70};
constexpr Point kHelpCentre{440, 70};

// The first two places hold the buttons of addKindCards. The third card is only a picture, added
// with the scenery.
constexpr std::array<Point, 3> kCardCentres{{{94, 178}, {240, 178}, {386, 178}}};
// Read by kind number, so there must be a name for each of the kContestKinds.
constexpr std::array<std::string_view, 2> kCardNames{"slamCard", "raceCard"};
constexpr Placement kCardTitlePlace{70, 118, Anchor::Centre};
constexpr Placement kCardMarkPlace{70, 70, Anchor::Centre};

constexpr Placement kStagePlace{22, 256};
constexpr std::array<Point, 3> kTeamCentres{{{126, 336}, {240, 336}, {354, 336}}};

constexpr Placement kStatStripPlace{22, 413};
constexpr std::array<double, 3> kStatX{62, 160, 258};
constexpr double kStatY = 434;
constexpr int kStatDigits = 4;
constexpr double kStatScale = 0.85;

// Comes from the tutorial's spots, as do the apply and start buttons, so that what the tutorial
// points at and what the popup shows stay in one place.
constexpr Point kFirstBox = spots::inLowPopup(spots::kContestFirstAnimal).centre();
constexpr Rect kListWell{22, 461, 436, 100};
// Reaches from 52 left of the first box's centre to 372 right of it. At a pitch of 92 the fifth
// box has its centre at 368, just inside the right edge, and further ones need scrolling.
constexpr Rect kListWindow{-52, -50, 424, 100}; // about the first box
constexpr double kEmptyTextSize = 18;
constexpr Placement kHintPlace{26, 594, Anchor::Left};
constexpr Placement kOrderPlace{456, 594, Anchor::Right};

constexpr Point kPowerCentre{370, 660};
// This place and the badge and video icon places below are measured from the button that holds
// them, not from the popup.
constexpr Placement kPricePlace{178, 26};
constexpr double kPriceRoom = 108;
constexpr Point kPowerBadgeCentre{164, 2};
constexpr Placement kVideoIconPlace{14, 2, Anchor::Centre};

// For pictures with words in them, which differ by language; picture is for the rest.
const Frame& lettered(std::string_view stem)
{
    return langFrame(Assets::getPopupContest(), stem);
}

const Frame& picture(std::string_view name)
{
    return Assets::getPopupContest().frame(name);
}

} // namespace

void PopContest::buildContents()
{
    // Set with the contents, so a chosen order lasts while the popup is merely hidden and returns
    // to this one when destroy has released the contents.
    order_ = Const::ORDER_LEVEL_DN;
    // Invisible, but it takes touches: a press beside the controls clears the selection. It is
    // added first so that everything else lies above it.
    addVeil(*this, 0).onTouch(*this, [this](const TouchEvent& event) {
        if (event.began())
            selectBox(nullptr);
    });
    addScenery();
    addKindCards();
    addLineUp();
    addList();
    addSelectionRow();
    addButtons();

    orderControl_ = place<OrderObj>(kOrderPlace);
    orderControl_->orderChosen.connect(*this, [this](std::string_view order) { setOrder(order); });
    // Runs on each frame; refreshRests itself skips the frames when the popup is hidden and thins
    // out the rest.
    onFrame(*this, [this] { refreshRests(); });
}

void PopContest::addScenery()
{
    Node& scenery = add();
    // Lets a press on the bare panel through to the veil, so that it clears the selection too.
    scenery.setTouchable(false);
    scenery.place<Panel>({kPanel.x, kPanel.y}, Panel::Look::Popup, kPanel.width, kPanel.height);
    scenery.place<Panel>({kListWell.x, kListWell.y}, Panel::Look::Well, kListWell.width, kListWell.height);
    scenery.place<Image>(kTitlePlace, lettered("entryTitle"));
    scenery.place<Image>(kStagePlace, picture("entryStage0000"));
    scenery.place<Image>(kStatStripPlace, picture("entryStats0000"));
    scenery.place<Image>(kHintPlace, lettered("entryHint"));
    scenery.place<Image>({kCardCentres.back().x, kCardCentres.back().y, Anchor::Centre}, picture("entryCard0002"));
}

void PopContest::addKindCards()
{
    const Atlas& atlas = Assets::getPopupContest();
    // One number picks the card's frame, name, place and title, the mark in kindMarks_ and the
    // ContestType, so all of these must keep the same order.
    for (int kind = 0; kind < OutingRules::kContestKinds; ++kind) {
        Button& card =
            addClickButton(*this, std::string(kCardNames[kind]), atlas.frame("entryCard", kind), kCardCentres[kind]);
        card.onTriggered(*this, [this, kind] { chooseKind(static_cast<ContestType>(kind)); });
        card.place<Image>(kCardTitlePlace, langFrame(atlas, "entryKind", kind));
        // A child of the card, shown or hidden by chooseKind.
        kindMarks_[kind] = card.place<Image>(kCardMarkPlace, picture("entryChosen0000"));
        kindMarks_[kind]->setName(card.name() + "Mark");
    }
}

void PopContest::addLineUp()
{
    // The line-up has a fixed set of boxes, unlike the list. showLineUp fills them from the left
    // and hides those without an animal.
    for (std::size_t index = 0; index < teamBoxes_.size(); ++index) {
        teamBoxes_[index] = place<ItemBoxA>({kTeamCentres[index].x, kTeamCentres[index].y}, ItemBoxA::POS_TEAM);
        teamBoxes_[index]->setName(fmt::format("teamBox{}", index));
        selectOnTouch(*teamBoxes_[index]);
    }
}

void PopContest::addList()
{
    // The list's origin is the centre of the first box, so showList can put box 0 at x 0.
    list_ = place<ScrollSprite>({kFirstBox.x, kFirstBox.y}, ScrollSprite::Layout{.window = kListWindow});
    list_->setName("contestList");

    // Smaller than the well, to keep the sentence off its border.
    const Rect room = kListWell.grown(-10);
    emptyText_ = place<TextField>(
        {room.x, room.y}, room.width, room.height,
        tr("동물대회에 출전할 수 있는 동물이 없습니다. 동물을 더 성장시켜 보세요~",
           "There is no animal that can participate in the animal contest. Discover the animals to grow more ~",
           "動物大会に出場できる動物がいません.動物をより成長させてみてください~"),
        bodyText(kEmptyTextSize));
    emptyText_->setName("noContestAnimal");
}

// Boxes are made as the list needs them: most players have far fewer animals than slots could hold.
void PopContest::addListBox()
{
    auto& box = list_->addItem<ItemBoxA>(ItemBoxA::POS_LIST);
    // Named before it is stored, so the numbers start at 0 and match the positions in listBoxes_.
    box.setName(fmt::format("contestBox{}", listBoxes_.size()));
    // Connected once per box. The handler keeps the box and not the animal, since showList gives
    // the same box other animals later.
    selectOnTouch(box);
    listBoxes_.emplace_back(box);
}

void PopContest::selectOnTouch(ItemBoxA& box)
{
    box.onTouch(*this, [this, &box](const TouchEvent& event) {
        // Selects at the start of the press, so the moves and the release that follow do not
        // select again.
        if (!event.began())
            return;
        playSound(Sounds::SOUND_WEAK_CLICK);
        selectBox(&box);
    });
}

void PopContest::addSelectionRow()
{
    // The three numbers share a parent, so selectBox shows or hides them in one step.
    stats_ = add();
    stats_->setName("contestStats");
    // The return type is spelled out because a lambda without it would return the NumObj by value,
    // and the members must refer to the one on the stage.
    const auto addStat = [this](double x) -> NumObj& {
        auto& number = stats_->place<NumObj>({x, kStatY, Anchor::Left}, kStatDigits, NumObj::PBS, NumObj::LEFT);
        number.setScale(kStatScale);
        return number;
    };
    power_ = addStat(kStatX[0]);
    energy_ = addStat(kStatX[1]);
    speed_ = addStat(kStatX[2]);

    // Both buttons stand on the same spot; selectBox decides which of them shows, if either.
    const Point centre = spots::inLowPopup(spots::kContestApply).centre();
    Button& apply = addButton(*this, "applyButton", lettered("entryApplyBtn"), centre);
    apply.onTriggered(*this, [this] { applyAnimal(); });
    // Kept as a plain node, since later code changes only its visibility.
    apply_ = apply;
    Button& cancel = addButton(*this, "cancelButton", lettered("entryCancelBtn"), centre);
    cancel.onTriggered(*this, [this] { cancelAnimal(); });
    cancel_ = cancel;
}

void PopContest::addButtons()
{
    const Atlas& popup = Assets::getPopup1();
    addClickButton(*this, "closeButton", popup.frame("backBtn0000"), kBackCentre).onTriggered(*this, [this] {
        hide();
    });
    addClickButton(*this, "helpButton", popup.frame("qBtn0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("contest"));
    });

    Button& start = addClickButton(*this, "startButton", lettered("entryStartBtn"),
                                   spots::inLowPopup(spots::kContestStart).centre());
    // The local button is also called start and hides the method, hence the explicit this.
    start.onTriggered(*this, [this] { this->start(); });
    // Stands on the start button; showLineUp updates it whenever the line-up changes.
    price_ = start.place<PriceTag>(kPricePlace, kPriceRoom);
    price_->setName("entryPrice");

    Button& shop = addClickButton(*this, "powerShopButton", lettered("entryPowerBtn"), kPowerCentre);
    shop.onTriggered(*this, [this] {
        // Leaves no box selected while the shop is open.
        selectBox(nullptr);
        game_.showCustomPopup(Const::POPUP_CONTEST_SHOP);
    });
    videoIcon_ = shop.place<Image>(kVideoIconPlace, picture("entryVideo0000"));
    // An empty node that holds the badge picture and its number, so updatePowerup can hide both at
    // once when the count is 0.
    powerBadge_ = shop.place({kPowerBadgeCentre.x, kPowerBadgeCentre.y});
    powerBadge_->place<Image>({0, 0, Anchor::Centre}, picture("entryBadge0000"));
    // Two digits are enough because updatePowerup caps the number at 99.
    powerCount_ = powerBadge_->place<NumObj>({0, 0, Anchor::Centre}, 2, NumObj::PWW, NumObj::CENTER);
    powerCount_->setName("powerBadge");
}

} // namespace mirrowen
