// A tile of the heart shop: one draw, bought at the first touch.
#pragma once

#include "game/ui/shop/ShopFront.h"
#include "game/ui/shop/ShopTile.h"

namespace mirrowen {

class PopHeartShop;

class PopHeartShopObj : public ShopTile {
public:
    PopHeartShopObj(PopHeartShop& popup, int index);

    // Animals are offered on the left and items on the right.
    static shop::Drawn drawnBy(int index) { return index % 2 == 0 ? shop::Drawn::Animals : shop::Drawn::Items; }
};

} // namespace mirrowen
