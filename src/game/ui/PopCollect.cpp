/*
 * Shows how far one animal kind has evolved, as a progress bar and a grid of stage boxes, with a
 * drop-down list to change the kind. The controls are built once; after that showKind redraws them
 * from nowCode_, both when the popup opens and when a list entry is tapped. The code survives
 * closing, so the book opens again at the kind last viewed. The list's visibility, its arrow and
 * its scroller change together in setListOpen.
 */
#include "game/ui/PopCollect.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxB.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"
#include "game/util/ScrollSprite.h"

namespace mirrowen {

namespace {

constexpr int kLevelsPerStage = 10;

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{8, 80, 464, 604};
constexpr double kCloseX = 448; // the panel is too wide for a button that overhangs its corner

constexpr Rect kName{90, 130, 250, 50}; // the arrow stands at its right end, and takes its touches
constexpr double kNameInset = 16;
constexpr Point kBarCentre{240, 204};
constexpr double kBarInset = 5;

constexpr int kColumns = 3;
constexpr int kBoxes = 9;
constexpr Point kFirstBox{97, 292};
constexpr Size kBoxPitch{143, 129};
constexpr double kBoxScale = 0.93;

constexpr Point kTotalPlace{28, 618};
constexpr Rect kCount{328, 623, 116, 32};

constexpr Rect kListPanel{97, 178, 286, 241};
constexpr Rect kListWindow{115, 196, 250, 200};
constexpr double kEntryHeight = 50;

// The values are the arrow's frame numbers, so their order matters.
enum ArrowFrame { kListOpen, kListClosed };

// Rounds up, so a stage counts from its first level: levels 1 to 10 give 1, level 11 gives 2, and
// level 0 gives 0.
int stagesUpTo(int level)
{
    return (level + kLevelsPerStage - 1) / kLevelsPerStage;
}

} // namespace

void PopCollect::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    Button& close = add<PopupFrame>(kPanel, atlas.frame("collTitleTxt0000")).closeButton();
    close.setX(kCloseX);
    close.onTriggered(*this, [this] { hide(); });

    addChooser();
    auto& bar = place<Image>({kBarCentre.x, kBarCentre.y, Anchor::Centre}, atlas.frame("collStageBar0001"));
    // The fill is a child of the empty bar, and showKind clips it to the share reached.
    barFill_ = bar.add<Image>(atlas.frame("collStageBar0000"));
    place<Image>({kTotalPlace.x, kTotalPlace.y}, atlas.frame("collTotalBg0000"));
    count_ = place<TextField>({kCount.x, kCount.y}, kCount.width, kCount.height, "", outlinedText(21));
    count_->setName("collectedCount");
    addStages();
    addKindList();
}

void PopCollect::addChooser()
{
    const Atlas& atlas = Assets::getPopup1();
    place<Image>({kName.x, kName.y}, atlas.frame("collNameBg0000"));
    arrow_ = place<Button>({kName.right(), kName.y}, atlas.frame("yArrowB", kListClosed));
    arrow_->setName("kindButton");
    // A fully transparent quad over the name field, to the left of the arrow. As a child of the
    // arrow it makes a tap on the name count as a tap on the button.
    arrow_->place<Quad>({-kName.width, 0}, kName.width, kName.height, kWhite, 0);
    arrow_->onTriggered(*this, [this] { toggleList(); });
    kindName_ =
        place<TextField>({kName.x + kNameInset, kName.y}, kName.width - 2 * kNameInset, kName.height, "", boldText(24));
    kindName_->setName("kindName");
}

void PopCollect::addStages()
{
    for (int stage = 0; stage < kBoxes; ++stage) {
        const int column = stage % kColumns;
        const int line = stage / kColumns;
        auto& box = place<ItemBoxB>({kFirstBox.x + column * kBoxPitch.width, kFirstBox.y + line * kBoxPitch.height},
                                    ItemBoxB::TYPE_COLLECT);
        box.setScale(kBoxScale);
        boxes_.emplace_back(box);
    }
}

void PopCollect::addKindList()
{
    // Built last, so the open list covers the stage boxes. The panel and the scroller share one
    // parent node, which setListOpen shows or hides as a whole.
    listPanel_ = add();
    listPanel_->place<Panel>({kListPanel.x, kListPanel.y}, Panel::Look::Popup, kListPanel.width, kListPanel.height);
    list_ = listPanel_->place<ScrollSprite>(
        {kListWindow.x, kListWindow.y},
        ScrollSprite::Layout{.window = {0, 0, kListWindow.width, kListWindow.height}, .direction = ScrollSprite::COL});
    list_->setName("kindList");
    for (const std::string_view code : AnimalMgr::getAnimalCodeList()) {
        auto& entry = list_->addItem<Image>(Assets::getPopup1().frame("collEntryBg0000"));
        // The node's name carries the animal code; clickFunc reads it back to learn which kind was
        // tapped.
        entry.setName(std::string(code));
        entry.place<TextField>({kNameInset, 0}, kListWindow.width - 2 * kNameInset, kEntryHeight,
                               AnimalMgr::getInstance().getAnimalResource(code)->name(), boldText(20));
    }
    list_->update(ScrollSprite::Scroll::Reset, ScrollSprite::Items::Stack);
    list_->itemTapped.connect(*this, [this](const Node& entry) { clickFunc(entry); });
}

void PopCollect::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    playSound(Sounds::SOUND_POP_OPEN);
    // Only the first opening takes the first code, so the code list must not be empty.
    if (nowCode_.empty())
        nowCode_ = AnimalMgr::getAnimalCodeList().front();
    showKind();
    count_->setText(fmt::format("{}/{}", AnimalMgr::getInstance().getCollAnimalKind(), AnimalMgr::animalMaxKind()));
    setVisible(true);
}

void PopCollect::hide()
{
    // Keeps a second call from popping the popup again and repeating the sound.
    if (!visible())
        return;
    game_.popCustomPop(*this);
    playSound(Sounds::SOUND_CLICK);
    setListOpen(false);
    setVisible(false);
}

void PopCollect::showKind()
{
    const AnimalResource& kind = *AnimalMgr::getInstance().getAnimalResource(nowCode_);
    // The grade sets how many stages there are, and the kind's maxLv how many of them are reached.
    // With a grade limit of 50 and a maxLv of 23 there are 5 stages and 3 are reached: boxes 0 to
    // 2 show Reached, 3 and 4 Locked, and 5 to 8 None.
    const int stages = stagesUpTo(InGameConst::ANIMAL_MAX_LEVEL.at(kind.gradeNum));
    // The cap keeps the bar from running past its end if maxLv exceeds the grade's limit.
    const int reached = std::min(stagesUpTo(kind.maxLv), stages);
    setListOpen(false);
    kindName_->setText(kind.name());

    const Size bar = barFill_->frame().size;
    // Only the part between the two insets is scaled. A frame 210 wide with 3 of 5 stages would
    // show 200 * 3 / 5 = 120, starting at 5.
    barFill_->setClipRect(Rect{kBarInset, 0, (bar.width - 2 * kBarInset) * reached / stages, bar.height});

    using enum ItemBoxB::Stage;
    for (int stage = 0; stage < kBoxes; ++stage)
        boxes_[stage]->initCollAnimal(stage < reached  ? Reached
                                      : stage < stages ? Locked
                                                       : None,
                                      nowCode_, stage, kind.gradeNum);
}

// Opening starts the scroller and keeps its position; closing stops it. The entries are added just
// once, in addKindList, so the same list is used at each opening.
void PopCollect::setListOpen(bool open)
{
    arrow_->setFrame(Assets::getPopup1().frame("yArrowB", open ? kListOpen : kListClosed));
    listPanel_->setVisible(open);
    if (open)
        list_->init(ScrollSprite::Scroll::Keep);
    else
        list_->destroy();
}

void PopCollect::toggleList()
{
    setListOpen(!listPanel_->visible());
    // The visibility is read after the change: left sounds for opening, right for closing.
    playSound(listPanel_->visible() ? Sounds::SOUND_LEFT : Sounds::SOUND_RIGHT);
}

void PopCollect::clickFunc(const Node& entry)
{
    playSound(Sounds::SOUND_CLICK);
    // Must be set before showKind, which reads it and also closes the list.
    nowCode_ = entry.name();
    showKind();
}

} // namespace mirrowen
