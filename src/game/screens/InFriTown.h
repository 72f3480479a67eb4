// Another player's town. The visitor looks round, helps its cages, likes its owner, and goes on or goes home.
#pragma once

#include "game/screens/TownScreen.h"
#include "game/views/InFriTownView.h"

namespace mirrowen {

class Button;
class NumObj;
class TextField;

class InFriTown : public TownScreen, public InFriTownView {
public:
    explicit InFriTown(Game& game);

    void initialize() override;
    void disposeTemporarily() override { releaseContents(); }
    void zoomIn(); // on arrival

    void afterAddFav() override;
    void afterRemoveFav() override;
    void afterSendHeart(int townIdx) override;

private:
    void buildContents() override;
    void addNamePlate();
    void addLikeButton();
    void showLiked(bool liked);

    Ref<TextField> nameText_;
    Ref<Button> likeBtn_;
    Ref<NumObj> likeNumObj_;
};

} // namespace mirrowen
