/*
 * Shows the quests of one category in a list of rows that both categories share. Opening the
 * popup, changing the tab and receiving a reward all go through buildList(), which refills the
 * rows, sorts them into three groups and places them. The rows are made once and keep their quest
 * index; only their position changes. The marks on the tabs are refreshed separately, as they
 * concern both categories at once.
 */
#include "game/ui/PopQuest.h"

#include "engine/display/Image.h"
#include "game/gameManager/QuestMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "game/ui/PopQuestObj.h"
#include "game/util/ScrollSprite.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{8, 80, 464, 604};
constexpr Rect kWindow{25, 194, 430, 460};
constexpr Rect kWell{23, 186, 434, 476};
constexpr double kCloseX = 448; // the panel is too wide for a button that overhangs its corner
constexpr double kRowPitch = 82;
constexpr Point kMarkOnTab{14, 8};

struct TabLook {
    std::string_view name;
    std::string_view frames; // selected, then not
    Point centre;
};

// Indexed by quest category, like tabs_, so the order must follow QUEST_CATE_NORMAL and
// QUEST_CATE_COL.
constexpr std::array<TabLook, 2> kTabs{{
    {"questTownTab", "questTown", {141, 162}},
    {"questAnimalTab", "questAnimal", {339, 162}},
}};

} // namespace

PopQuest::PopQuest(Game& game) : Popup(game)
{
    views().popQuest = *this;
}

void PopQuest::buildContents()
{
    addVeil(*this, kVeilOpacity);
    auto& frame = add<PopupFrame>(kPanel, Assets::getPopup1().frame("questTxt0000"));
    frame.closeButton().setX(kCloseX);
    frame.closeButton().onTriggered(*this, [this] { hide(); });
    place<Panel>({kWell.x, kWell.y}, Panel::Look::Well, kWell.width, kWell.height);
    addTab(QuestMgr::QUEST_CATE_NORMAL);
    addTab(QuestMgr::QUEST_CATE_COL);

    list_ = place<ScrollSprite>(
        {kWindow.x, kWindow.y},
        ScrollSprite::Layout{.window = {0, 0, kWindow.width, kWindow.height}, .direction = ScrollSprite::COL});
    list_->setName("questList");
    // The collection quests set the number of rows. The town quests use the same rows, so there
    // must not be more of them.
    for (int index = 0; index < QuestMgr::QUEST_NUM_COL; ++index)
        rows_.emplace_back(list_->addItem<PopQuestObj>(index));
}

void PopQuest::addTab(int category)
{
    const Atlas& atlas = Assets::getPopup1();
    const TabLook& look = kTabs[category];
    Button& button = addButton(*this, std::string(look.name), atlas.frame(look.frames, 0), look.centre);
    button.setScaleWhenDown(1);
    button.onTriggered(*this, [this, category] { selectCategory(category); });

    auto& mark = button.place<Image>({kMarkOnTab.x, kMarkOnTab.y, Anchor::Centre}, atlas.frame("contestTrophyBtn0000"));
    mark.setName(std::string(look.name) + "Mark");
    tabs_[category] = {button, mark};
}

void PopQuest::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    playSound(Sounds::SOUND_POP_OPEN);
    list_->init();
    // Called directly because selectCategory() ignores the category that is already chosen. The
    // tab of the last opening is kept.
    buildList();
    updateQuestNewMark();
    setVisible(true);
}

void PopQuest::hide()
{
    if (!visible())
        return;
    game_.popCustomPop(*this);
    playSound(Sounds::SOUND_CLICK);
    list_->destroy();
    for (const auto& row : rows_)
        row->hide();
    game_.updateTopQuestNewMark();
    setVisible(false);
}

// The sound plays even if the popup is closed. If it is open, the rebuild moves the row to the
// group that fits its new state.
void PopQuest::actReward()
{
    playSound(Sounds::SOUND_BUY);
    if (!visible())
        return;
    buildList();
    updateQuestNewMark();
}

void PopQuest::updateQuestNewMark()
{
    // Before the first build the tabs hold no marks to set.
    if (!built())
        return;
    const QuestMgr& quests = QuestMgr::getInstance();
    tabs_[QuestMgr::QUEST_CATE_NORMAL].mark->setVisible(quests.getNormalQuestClearFlag());
    tabs_[QuestMgr::QUEST_CATE_COL].mark->setVisible(quests.getColQuestClearFlag());
}

void PopQuest::selectCategory(int category)
{
    if (category == category_ || !visible())
        return;
    category_ = category;
    playSound(Sounds::SOUND_WEAK_CLICK);
    buildList();
}

void PopQuest::buildList()
{
    // The comparison serves as the frame number: false gives 0 for the chosen tab, true gives 1
    // for the other.
    for (int category = 0; category < std::ssize(tabs_); ++category)
        tabs_[category].button->setFrame(Assets::getPopup1().frame(kTabs[category].frames, category != category_));

    std::vector<PopQuestObj*> claimable, open, finished;
    for (int index = 0; index < std::ssize(rows_); ++index) {
        PopQuestObj& row = *rows_[index];
        row.setY(0); // where a spare row adds nothing to the list's length
        // row.init() both fills the row and tells whether the quest can be claimed, so it runs for
        // each quest found. Within a group the rows keep the order of their index.
        if (const QuestPtr quest = QuestMgr::getInstance().getQuestData(category_, index))
            (row.init(quest) ? claimable : quest->isFinished() ? finished : open).push_back(&row);
        else
            row.hide();
    }

    // If quest 4 can be claimed, 0 and 2 are open and 1 is finished, the rows 4, 0, 2, 1 get the
    // heights 0, 82, 164 and 246.
    int place = 0;
    for (const auto& group : {claimable, open, finished})
        for (PopQuestObj* row : group)
            row->setY(kRowPitch * place++);
    list_->update(ScrollSprite::Scroll::Keep);
    // Has to come last, as what can be seen depends on the new row positions and on the scroll
    // position.
    for (const auto& row : rows_)
        row->drawTextsIfSeen();
}

} // namespace mirrowen
