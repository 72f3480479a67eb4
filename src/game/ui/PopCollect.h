// The collection book: for one animal kind at a time, the stages of its evolution that the player has reached.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class Button;
class Image;
class ItemBoxB;
class ScrollSprite;
class TextField;

class PopCollect : public Popup {
public:
    using Popup::Popup;

    void init();
    void hide() override;

private:
    void buildContents() override;
    void addChooser();
    void addStages();
    void addKindList();

    void showKind();
    void setListOpen(bool open);
    void toggleList();
    void clickFunc(const Node& entry);

    std::string nowCode_; // empty until the first opening
    Ref<TextField> kindName_;
    Ref<Button> arrow_;
    Ref<Image> barFill_;
    std::vector<Ref<ItemBoxB>> boxes_;
    Ref<TextField> count_;
    Ref<Node> listPanel_;
    Ref<ScrollSprite> list_;
};

} // namespace mirrowen
