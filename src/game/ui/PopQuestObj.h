// One row of the quest popup: a quest's picture, level, goal and progress, and the button that claims its reward.
// The texts are drawn into one picture, so that scrolling moves one image for each row.
#pragma once

#include "engine/display/Node.h"
#include "game/gameManager/Records.h"

namespace mirrowen {

class AnimalImg;
class Button;
class Image;
class Mark;
class NumObj;

class PopQuestObj : public Node {
public:
    explicit PopQuestObj(int index);

    // True when the quest's next level can be claimed now.
    bool init(const QuestPtr& quest);
    void hide();

    // Drawing 40 rows' texts at once would stall a change of tab, so each waits until the list brings it into view.
    void drawTextsIfSeen();

    std::string_view shownText() const override { return shownText_; } // a line for each text

private:
    void buildClaimButton();
    void showPicture();
    void showReward();
    std::string progress() const;
    bool isTownQuest() const;
    bool claimable() const;
    void claim() const;

    int index_;
    QuestPtr quest_;        // null while the row is hidden
    std::string shownText_; // empty until the texts are drawn

    Ref<Mark> townPicture_;
    Ref<AnimalImg> animalPicture_;
    Ref<Node> progressPlate_;
    Ref<Button> claimButton_;
    Ref<Mark> rewardMark_;
    Ref<NumObj> rewardAmount_;
    Ref<Node> finishedMark_;
    Ref<Image> texts_;
};

} // namespace mirrowen
