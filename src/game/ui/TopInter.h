// The bar along the top of the town, a cage and a visited town: the town's level, the three counters and the settings,
// and under them a row of buttons for likes, the camera, the rankings and the quests.
#pragma once

#include "game/main/Layer.h"
#include "game/views/TopInterView.h"

#include <array>

namespace mirrowen {

class Button;
class Clip;
class Image;
class NumObj;

class TopInter : public Layer, public TopInterView {
public:
    explicit TopInter(Game& game);

    void init();
    void hide();
    void setSubBtn(bool shown) { subRow_->setVisible(shown); }

    void updateShow(Counter type = TYPE_ALL) override;
    void updateTownlvInfo() override;
    void updateQuestNewMark();

protected:
    void addedToStage() override { ensureBuilt(); }

private:
    struct Readout {
        Ref<Node> icon;
        Ref<NumObj> number;
    };

    void buildContents() override;
    Button& addCounter(Counter type);
    void addLevelBadge();
    void addSubRow();
    void openOnTap(Button& button, std::string_view popupKey, std::string_view sound = {});
    void takePicture();

    Ref<Node> bar_; // everything but the title mark
    Ref<Node> subRow_;
    std::array<Readout, 3> readouts_; // by Counter
    Ref<Image> levelFill_;
    Ref<NumObj> levelNumber_;
    Ref<Node> eventBadge_;
    Ref<Clip> questMark_;
    Ref<Node> titleMark_;
};

} // namespace mirrowen
