// Shows the picture that the top bar's camera has taken, to be saved or shared as often as the player likes.
// During a share event, sharing earns its reward when the player comes back to the game.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class Bitmap;

class PopShare : public Popup {
public:
    using Popup::Popup;

    void init(std::shared_ptr<const Bitmap> picture);
    void hide() override;

private:
    void buildContents() override;
    void save() const;
    void share() const;

    std::shared_ptr<const Bitmap> picture_; // while it is open
    Ref<Node> mount_;                       // carries the picture's image
    Ref<Node> eventBadge_;
};

} // namespace mirrowen
