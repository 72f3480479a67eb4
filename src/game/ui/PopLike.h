// The board of likes: the player among their favourites, the most liked towns, and a box that finds a player by number.
#pragma once

#include "game/ui/Popup.h"
#include "game/views/PopLikeView.h"

#include <array>

namespace mirrowen {

class Button;
class EditableText;
class PlayerBoard;
class TextField;

class PopLike : public Popup, public PopLikeView {
public:
    explicit PopLike(Game& game);

    void init();
    void hide() override;
    void destroy(); // empties the list

    bool isOpen() const override { return visible(); }
    void setLikeData(LikeCate category, const RankList& rows, int myRank) override;

private:
    void buildContents() override;
    void addTabs();
    void addFindBox();

    void selectTab(LikeCate category);
    void showList();
    void findPlayer() const;

    LikeCate nowCate_ = LikeCate::Fav;

    std::array<Ref<Button>, 2> tabs_; // by LikeCate
    Ref<EditableText> id_;
    Ref<PlayerBoard> board_;
    Ref<TextField> count_;
};

} // namespace mirrowen
