// The quest popup: the town quests or the collection quests in one list, with those that can be claimed first.
#pragma once

#include "game/gameManager/tables/QuestCatalogue.h"
#include "game/ui/Popup.h"
#include "game/views/PopQuestView.h"

#include <array>

namespace mirrowen {

class Button;
class PopQuestObj;
class ScrollSprite;

class PopQuest : public Popup, public PopQuestView {
public:
    explicit PopQuest(Game& game);

    void init();
    void hide() override;

    void actReward() override;
    void updateQuestNewMark();

private:
    struct Tab {
        Ref<Button> button;
        Ref<Node> mark; // tells of a quest that can be claimed
    };

    void buildContents() override;
    void addTab(int category);
    void selectCategory(int category);
    void buildList();

    int category_ = QuestCatalogue::QUEST_CATE_NORMAL;
    std::array<Tab, 2> tabs_; // by category
    Ref<ScrollSprite> list_;
    std::vector<Ref<PopQuestObj>> rows_; // row i shows quest i of either category
};

} // namespace mirrowen
