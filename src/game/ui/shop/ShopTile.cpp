/*
 * Lays out the parts that both kinds of shop tile share and lets the derived tile fill them
 * through describe(), setButtonArt() and showPrice(). The constructor leaves the texts empty and
 * sets no price, so a tile needs those calls before it has anything to tell.
 */
#include "game/ui/shop/ShopTile.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Assets.h"
#include "game/objects/PriceTag.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr Point kPictureCentre{47, 61};
constexpr Rect kTitle{90, 13, 130, 26};
constexpr Rect kDescription{95, 50, 120, 60};
constexpr Point kPriceCentre{102, 22};
constexpr double kPriceRoom = 170;

} // namespace

// The price tag is a child of the buy button, so buyBtn_ has to stay declared before price_.
ShopTile::ShopTile(std::string buttonName)
    : bg_(add<Image>(Assets::getPopup1().frame("drawPopBg0000"))),
      iconImg_(place<Mark>({kPictureCentre.x, kPictureCentre.y}, Assets::getPopup1(), "shopIconlObj")),
      buyBtn_(place<Button>({kBuyButton.x, kBuyButton.y}, Assets::getPopup1().frame("drawBtn0000"))),
      price_(buyBtn_.place<PriceTag>({kPriceCentre.x, kPriceCentre.y}, kPriceRoom, NumObj::PWS)),
      titleTxt_(place<TextField>({kTitle.x, kTitle.y}, kTitle.width, kTitle.height, "", boldText(20))),
      descTxt_(
          place<TextField>({kDescription.x, kDescription.y}, kDescription.width, kDescription.height, "", bodyText(16)))
{
    buyBtn_.setName(std::move(buttonName));
}

void ShopTile::describe(std::string_view key, int index, int picture)
{
    iconImg_.show(picture);
    titleTxt_.setText(ItemMgr::getShopDataName(key, index));
    descTxt_.setText(ItemMgr::getShopDataDesc(key, index));
}

void ShopTile::setButtonArt(ButtonArt art)
{
    // The enum's value is the frame number, so its order must match the pictures: kHeartButton is
    // frame 2.
    buyBtn_.setFrame(Assets::getPopup1().frame("drawBtn", art));
}

void ShopTile::showPrice(const ShopData& offer)
{
    price_.setPrice(offer.priceType, offer.price);
    price_.setVisible(true);
}

} // namespace mirrowen
