// The heart shop: single draws of animals and items, paid with the hearts that come from helping friends.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class NumObj;

class PopHeartShop : public Popup {
public:
    using Popup::Popup;

    void init();
    void hide() override;

    void buyItem(int index);

private:
    void buildContents() override;
    void showHearts();

    Ref<NumObj> hearts_;
};

} // namespace mirrowen
