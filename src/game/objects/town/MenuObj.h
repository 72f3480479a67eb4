// The town's menu: the shop button, and a button that unfolds six entries along the bottom and right edges.
#pragma once

#include "engine/display/Node.h"
#include "game/views/GameView.h"

namespace mirrowen {

class Button;
class Clip;
class Game;
class InTown;

class MenuObj : public Node {
public:
    MenuObj(Game& game, InTown& inTown);

    void init();
    void show(bool animate = false) { slide(true, animate); }
    void hide(bool animate = false) { slide(false, animate); }
    void updateFreeMark();

private:
    struct Entry {
        Ref<Button> button;
        Point folded;
        Point unfolded;
    };

    void addEntries();
    void addEntry(std::string name, std::string_view stem, Point folded, Point unfolded, std::function<void()> action);
    void addShopButton();
    void clickMenu();
    void open(std::string_view popupKey, const PopupArg& arg = {});
    void slide(bool unfold, bool animate);
    void endSlide();

    Game& game_;
    InTown& inTown_;
    std::vector<Entry> entries_;
    Ref<Clip> shopFreeMark_;
    Handle slideEnd_;
    bool openF_ = false;
    bool entriesReact_ = false;
    bool menuReacts_ = true;
};

} // namespace mirrowen
