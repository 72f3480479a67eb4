// Where the management popup's controls stand, and what each of them runs.
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/OrderObj.h"
#include "game/objects/Panel.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/manage/CageStrip.h"
#include "game/ui/manage/ManageHeader.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

// Holds the popup's measures and builds its controls from them. buildContents runs the add
// methods, which tie each button, tab and box to a method of the popup. Parts that change later
// are kept in members, among them header_, animalControls_, itemControls_ and the two vectors of
// boxes, so building must come before any refresh. Several places derive from the tutorial's
// spots, so that the tutorial and the controls stay together.
constexpr Point kHelpCentre{102, 100};
constexpr Point kDrawCentre{414, 100};

constexpr Rect kCagePanel{2, 128, 476, 374};
constexpr Placement kHeaderPlace{15, 141};
constexpr Placement kStripPlace{240, 380};
// The boxes of the row follow at kRowPitch: box 0 stands at x 55, box 1 at 129, box 2 at 203.
constexpr Point kFirstRowBox{55, 443};
constexpr double kRowPitch = 74;
constexpr double kRowScale = 0.8;

constexpr Rect kDrawer{2, 544, 476, 280}; // its foot is below the stage
constexpr Size kDrawerCorner{24, 56};
constexpr double kTabY = 524;
constexpr double kAnimalTabX = 88;
constexpr double kItemTabX = 226;
constexpr Rect kSlotCounter{322, 506, 128, 30};
constexpr Point kSlotPlusCentre{444, 521};
// Narrower than the counter's 128, which leaves 28 at the right for the plus button.
constexpr double kSlotTextWidth = 100;

// The row of actions ends with the one that the tutorial points at.
constexpr Point kMainAction = spots::kManagePutIn.centre();
// Both places are measured from the main action: selling is 78 to its left, upgrading another 91,
// so 169 in all. Moving the tutorial's spot moves the whole row.
constexpr Point kSellCentre{kMainAction.x - 78, kMainAction.y};
constexpr Point kUpgradeCentre{kSellCentre.x - 91, kMainAction.y};
constexpr Placement kOrderPlace{16, kMainAction.y - 18};

constexpr int kGridColumns = 5;
constexpr double kGridPitch = 91;
constexpr double kGridScale = 0.95;
// SLOT_NUM_MAX has to be a multiple of kGridColumns. The integer division drops a part row: 52
// slots would give 10 rows and leave 2 boxes below the counted height.
constexpr int kGridRows = InGameConst::SLOT_NUM_MAX / kGridColumns;
constexpr double kFirstRowY = kGridPitch / 2;
// Worked back from the tutorial's spot: the first row's centre lies 45.5 below the top of the
// grid, so the top is 45.5 above the spot's centre.
constexpr double kGridTop = spots::kManageBox0.centre().y - kFirstRowY;
// Five columns have four gaps, 364 in all, so the first centre is 182 left of the stage's centre
// and the last 182 right of it.
constexpr double kFirstColumnX = kStageCentre.x - kGridPitch * (kGridColumns - 1) / 2;
constexpr Rect kGridWindow{0, 0, kStageWidth, kStageHeight - kGridTop}; // no lower, or the last row would stay hidden

// These two checks stop the build if a change of pitch or columns moves the first two boxes out of
// the spots that the tutorial uses.
static_assert(spots::kManageBox0.contains({kFirstColumnX, kGridTop + kFirstRowY}));
static_assert(spots::kManageBox1.contains({kFirstColumnX + kGridPitch, kGridTop + kFirstRowY}));

} // namespace

void PopAnimalInfo::buildContents()
{
    addVeil(*this, 0);
    addCagePanel();
    addDrawer();
    addTopRow();
    addAnimalControls();
    addItemControls();
    addBoxes();

    orderObj_ = place<OrderObj>(kOrderPlace);
    orderObj_->orderChosen.connect(*this, [this](std::string_view order) { setOrder(order); });
}

void PopAnimalInfo::addCagePanel()
{
    place<Panel>({kCagePanel.x, kCagePanel.y}, Panel::Look::Popup, kCagePanel.width, kCagePanel.height);
    header_ = place<ManageHeader>(kHeaderPlace);
    header_->careButton().onTriggered(*this, [this] { gotoCage(); });
    header_->lockButton().onTriggered(*this, [this] { toggleLock(); });
    strip_ = place<CageStrip>(kStripPlace);
    strip_->cageChosen.connect(*this, [this](std::size_t number) { chooseCage(number); });
}

void PopAnimalInfo::addDrawer()
{
    place<Panel>({kSlotCounter.x, kSlotCounter.y}, Panel::Look::Counter, kSlotCounter.width, kSlotCounter.height);
    slotCount_ =
        place<TextField>({kSlotCounter.x, kSlotCounter.y}, kSlotTextWidth, kSlotCounter.height, "", outlinedText(18));
    slotCount_->setName("slotCount");
    addAction(*this, "slotPlusButton", "slotPlusBtn0000", kSlotPlusCentre, &PopAnimalInfo::expandSlot);

    animalControls_.tab = addTab("animalTab", "animalBoxBtn", kAnimalTabX, Mode::Animals);
    itemControls_.tab = addTab("itemTab", "itemBoxBtn", kItemTabX, Mode::Items);
    place<Panel>({kDrawer.x, kDrawer.y}, Assets::getPopup1().frame("manageDrawer0000"), kDrawerCorner, kDrawer.width,
                 kDrawer.height);
}

void PopAnimalInfo::addTopRow()
{
    addAction(*this, "closeButton", "backBtn0000", spots::kManageBack.centre(), &PopAnimalInfo::hide);
    addAction(*this, "helpButton", "qBtn0000", kHelpCentre, &PopAnimalInfo::showHelp);
}

void PopAnimalInfo::addAnimalControls()
{
    const Atlas& atlas = Assets::getPopup1();
    Node& group = add();
    // The buttons of a mode hang on one node, so updateBtn can show or hide them all with a single
    // call.
    animalControls_.group = group;
    addAction(group, "drawAnimalButton", "animalDrawBtn0000", kDrawCentre, &PopAnimalInfo::gotoShop);
    addAction(group, "sellAnimalButton", "animalSellBtn0000", kSellCentre, &PopAnimalInfo::sellAnimal);

    // A move makes no sound until it is refused or done.
    animalControls_.putIn = addButton(group, "putInButton", atlas.frame("animalInBtn0000"), kMainAction);
    animalControls_.putIn->onTriggered(*this, [this] { putIn(); });
    // Stands exactly where putIn does. updateAnimalButtons shows one or the other by the list that
    // holds the selection.
    animalControls_.takeOut = addButton(group, "takeOutButton", atlas.frame("animalOutBtn0000"), kMainAction);
    animalControls_.takeOut->onTriggered(*this, [this] { takeOut(); });
}

void PopAnimalInfo::addItemControls()
{
    Node& group = add();
    itemControls_.group = group;
    // Shares its place with the button that draws animals, which works because just one of the two
    // groups is visible at a time.
    addAction(group, "drawItemButton", "itemDrawBtn0000", kDrawCentre, &PopAnimalInfo::gotoShop);
    addAction(group, "upgradeItemButton", "itemUpgradeBtn0000", kUpgradeCentre, &PopAnimalInfo::upgradeItem);
    addAction(group, "sellItemButton", "itemSellBtn0000", kSellCentre, &PopAnimalInfo::sellItem);
    // equip and unequip also share one place. They are kept so that updateItemButtons can swap
    // them.
    itemControls_.equip = addAction(group, "equipButton", "itemEqpBtn0000", kMainAction, &PopAnimalInfo::equip);
    itemControls_.unequip = addAction(group, "unequipButton", "itemUneqpBtn0000", kMainAction, &PopAnimalInfo::unequip);
}

void PopAnimalInfo::addBoxes()
{
    // Boxes are made once, for the largest cage. A smaller cage locks the surplus in updateMidList
    // instead of removing boxes.
    for (int i = 0; i < TownMgr::FARM_MAX_ANIMAL_NUM; ++i) {
        auto& box = place<ItemBoxS>({kFirstRowBox.x + i * kRowPitch, kFirstRowBox.y});
        box.setName(fmt::format("rowBox{}", i));
        box.setScale(kRowScale);
        // box is a reference, so the lambda refers to the node itself and not to a variable of
        // this loop. It stays valid as long as the node does, and vAnimalObj_ holds a Ref to it.
        onTap(box, *this, [this, &box] { selectInRow(box); });
        vAnimalObj_.emplace_back(box);
    }

    grid_ =
        place<ScrollSprite>({0, kGridTop}, ScrollSprite::Layout{.window = kGridWindow, .direction = ScrollSprite::COL});
    grid_->setName("manageGrid");
    grid_->addItem().add<Quad>(kStageWidth, kGridRows * kGridPitch, kWhite, 0); // a drag may start between boxes
    for (int i = 0; i < InGameConst::SLOT_NUM_MAX; ++i) {
        // Box 7 gives row 1 and column 2: two pitches, 182, right of the first column, and at y
        // 45.5 + 91 = 136.5 within the grid.
        const auto [row, column] = std::div(i, kGridColumns);
        auto& box = grid_->addItem<ItemBoxS>();
        box.setName(fmt::format("gridBox{}", i));
        box.setPosition(kFirstColumnX + column * kGridPitch, kFirstRowY + row * kGridPitch);
        box.setScale(kGridScale);
        onTap(box, *this, [this, &box] { selectInGrid(box); });
        vBotItemObj_.emplace_back(box);
    }
    grid_->update();
}

Button& PopAnimalInfo::addTab(std::string name, std::string_view stem, double x, Mode mode)
{
    Button& tab = addButton(*this, std::move(name), Assets::getPopup1().frame(stem, 0), {x, kTabY});
    // A scale of 1 keeps the tab at its full size while it is pressed.
    tab.setScaleWhenDown(1);
    // mode is captured by value, since the parameter is gone by the time the tab is tapped.
    tab.onTriggered(*this, [this, mode] { switchMode(mode); });
    return tab;
}

Button& PopAnimalInfo::addAction(Node& parent, std::string name, std::string_view frame, Point centre, Action action)
{
    // For buttons that click on every tap. Those that must stay silent until the outcome is known,
    // such as putIn, use addButton and connect themselves.
    Button& button = addClickButton(parent, std::move(name), Assets::getPopup1().frame(frame), centre);
    // action is a pointer to a method, so it needs the object to be called on. A method with
    // parameters doesn't fit and needs its own lambda.
    button.onTriggered(*this, [this, action] { (this->*action)(); });
    return button;
}

} // namespace mirrowen
