#include "game/ui/shop/PopHeartShopObj.h"

#include "engine/display/Button.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Const.h"
#include "game/ui/PopHeartShop.h"

#include <fmt/core.h>

namespace mirrowen {

PopHeartShopObj::PopHeartShopObj(PopHeartShop& popup, int index) : ShopTile(fmt::format("heartBuyButton{}", index))
{
    // Each line borrows the pictures of the left tile of the same line in the shop.
    const bool animal = drawnBy(index) == shop::Drawn::Animals;
    describe(Const::SHOP_HEART, index, animal ? kAnimalPictures + index : kItemPictures + index - 1);
    setButtonArt(kHeartButton);
    showPrice(*ItemMgr::getInstance().getShopData(Const::SHOP_HEART, index));
    buyBtn_.onTriggered(popup, [&popup, index] { popup.buyItem(index); });
}

} // namespace mirrowen
