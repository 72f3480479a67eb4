/*
 * Builds the furniture that the two shop popups share, and answers whether drawn goods fit the
 * player's slots and how many coupons cover an offer. The functions keep no state: they add nodes
 * to the popup passed in, or read the managers' current counts. Places are worked out from the
 * constants at the top, so a layout change that leaves the tutorial's spot behind fails to
 * compile.
 */
#include "game/ui/shop/ShopFront.h"

#include "engine/display/Image.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Assets.h"
#include "game/objects/Controls.h"
#include "game/ui/PopMsg.h"
#include "game/ui/shop/ShopTile.h"
#include "game/util/ScrollSprite.h"

namespace mirrowen::shop {

namespace {

constexpr Rect kShelves{13, 160, 460, 550};
constexpr Size kTilePitch{231, 185};
constexpr int kColumns = 2;
constexpr Point kSignCentre{240, 104};
constexpr Point kBackCentre{40, 104};

// On the popup this comes to {13 + 231 + 12, 160 + 118} = {256, 278}, the button of the tile at
// index 1.
constexpr Point kBuyRow1{kShelves.x + kTilePitch.width + ShopTile::kBuyButton.x, kShelves.y + ShopTile::kBuyButton.y};
static_assert(kBuyRow1.x <= spots::kShopBuyRow1.x && kBuyRow1.y <= spots::kShopBuyRow1.y &&
                  spots::kShopBuyRow1.right() <= kBuyRow1.x + ShopTile::kBuyButton.width &&
                  spots::kShopBuyRow1.bottom() <= kBuyRow1.y + ShopTile::kBuyButton.height,
              "the tutorial's spot must lie on the buy button of row 1");

struct Coupon {
    std::string_view pays;
    int DataMgr::*count;
};

constexpr Coupon kCoupons[] = {
    {ItemMgr::SHOP_ANIMAL_G1_1, &DataMgr::free_a_g1}, {ItemMgr::SHOP_ITEM_G1_1, &DataMgr::free_i_g1},
    {ItemMgr::SHOP_ANIMAL_G2_1, &DataMgr::free_a_g2}, {ItemMgr::SHOP_ITEM_G2_1, &DataMgr::free_i_g2},
    {ItemMgr::SHOP_ANIMAL_R1_1, &DataMgr::free_a_r1}, {ItemMgr::SHOP_ITEM_R1_1, &DataMgr::free_i_r1},
};

} // namespace

void addStall(Node& popup)
{
    const Atlas& atlas = Assets::getPopup1();
    // The veil goes in first so that the awning, counter and sign lie over it.
    addVeil(popup, 0);
    popup.add<Image>(atlas.frame("shopAwning0000"));
    popup.place<Image>({0, kStageHeight, Anchor::BottomLeft}, atlas.frame("shopCounter0000"));
    popup.place<Image>({kSignCentre.x, kSignCentre.y, Anchor::Centre}, atlas.frame("shopTitle0000"));
}

ScrollSprite& addShelves(Node& popup)
{
    return popup.place<ScrollSprite>(
        {kShelves.x, kShelves.y},
        ScrollSprite::Layout{.window = {0, 0, kShelves.width, kShelves.height}, .direction = ScrollSprite::COL});
}

Point tilePlace(int index)
{
    const int column = index % kColumns;
    const int line = index / kColumns;
    return {column * kTilePitch.width, line * kTilePitch.height};
}

Button& addBackButton(Node& popup)
{
    return addButton(popup, "closeButton", Assets::getPopup1().frame("backBtn0000"), kBackCentre);
}

bool checkRoom(Drawn kind, std::int64_t count)
{
    const DataMgr& data = DataMgr::getInstance();
    const bool animals = kind == Drawn::Animals;
    const int room = animals ? data.getMaxAnimalSlotCnt() - AnimalMgr::getInstance().getAnimalNum()
                             : data.getMaxItemSlotCnt() - ItemMgr::getInstance().getItemDataNum();
    // A count equal to the room still fits: with 3 slots left, 3 pass and 4 bring up the message.
    if (count > room)
        PopMsg::getInstance().init(animals ? "not_enough_slot_animal" : "not_enough_slot_item");
    return count <= room;
}

int couponsFor(std::string_view code)
{
    const auto* coupon = std::ranges::find(kCoupons, code, &Coupon::pays);
    // The arrow binds tighter than .*, so the member pointer is fetched first and then applied to
    // the manager. A code that is not in the table yields 0, which PopShopObj takes as no coupon.
    return coupon == std::end(kCoupons) ? 0 : DataMgr::getInstance().*coupon->count;
}

} // namespace mirrowen::shop
