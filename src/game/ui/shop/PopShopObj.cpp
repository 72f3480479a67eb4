/*
 * Fills a shop tile for whichever tab is open, and lets the face of its button decide what a
 * purchase does. The constructor builds the faces once. init() then stores the tab's key, looks up
 * the offer and picks one face, so it has to run before updateTimer(), which finds the offer by
 * that key. A touch reaches buy(), which goes by the stored face and hands the purchase to the
 * popup.
 */
#include "game/ui/shop/PopShopObj.h"

#include "engine/display/Button.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/objects/ClockObj.h"
#include "game/objects/PriceTag.h"
#include "game/ui/PopShop.h"
#include "game/ui/shop/ShopFront.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr Point kBadgeCentre{31, 18};
constexpr int kMostCouponsShown = 99;

// On the button. The faces' pictures are as large as the button.
constexpr Point kCouponCount{168, 22};
constexpr Point kClockCentre{116, 22};

} // namespace

PopShopObj::PopShopObj(PopShop& popup, int index)
    : ShopTile(fmt::format("buyButton{}", index)), popShop_(popup), idx_(index)
{
    addFaces();
    plusPer_ = place<Mark>({kBadgeCentre.x, kBadgeCentre.y}, Assets::getPopup1(), "plusPer");
    buyBtn_.onTriggered(*this, [this] { buy(); });
}

void PopShopObj::addFaces()
{
    const Atlas& atlas = Assets::getPopup1();
    couponTxt_ = buyBtn_.add<Image>(atlas.frame("drawBtnTxt0000"));
    couponNumObj_ = couponTxt_->place<NumObj>({kCouponCount.x, kCouponCount.y, Anchor::Centre}, 2, NumObj::PWS);
    freeTxt_ = buyBtn_.add<Image>(atlas.frame("freeTxt0000"));
    timeSp_ = buyBtn_.add<Image>(atlas.frame("timeMark0000"));
    clock_ = timeSp_->place<ClockObj>({kClockCentre.x, kClockCentre.y, Anchor::Centre}, NumObj::PWS);
}

void PopShopObj::init(std::string_view key)
{
    shopType_ = key;
    const ShopData& data = offer();
    const bool forRubies = data.priceType == Const::PRICE_RUBY;
    describe(key, idx_, firstPicture() + idx_);
    setButtonArt(forRubies ? kRubyButton : kGoldButton);
    // A negative frame means that the offer carries no badge.
    plusPer_->showIf(data.plusPerFrm >= 0, data.plusPerFrm);

    if (data.priceType == Const::PRICE_TIME) {
        updateTimer();
    } else if (const int coupons = couponsShown(); coupons > 0) {
        // 120 coupons show as 99. The cap touches the number drawn, not the coupons held.
        couponNumObj_->setNum(std::min(coupons, kMostCouponsShown));
        showFace(Face::Coupon);
    } else {
        showPrice(data);
        showFace(Face::Price);
    }

    const bool isDraw = key == Const::SHOP_ANIMAL || key == Const::SHOP_ITEM;
    // Has to follow the choice of face: a ruby draw that a coupon covers keeps frame 0, and one
    // that must be paid for gets frame 1.
    bg_.setFrame(Assets::getPopup1().frame("drawPopBg", isDraw && forRubies && face_ == Face::Price));
}

void PopShopObj::updateTimer()
{
    const ShopData& data = offer();
    if (data.priceType != Const::PRICE_TIME)
        return;
    const FreeMgr& free = FreeMgr::getInstance();
    const std::int64_t lastDraw = data.code == ItemMgr::SHOP_ANIMAL_G1_FREE ? free.free_a_t : free.free_i_t;
    // For a timed offer the price is the wait in seconds. With a price of 300 and a draw 100
    // seconds ago, 200 are left; from 300 seconds on, the result is zero or less and the draw is
    // free.
    const std::int64_t left = data.price - (BoardMgr::getInstance().getSvrTime() - lastDraw);
    clock_->setSeconds(left);
    showFace(left > 0 ? Face::Countdown : Face::Free);
}

void PopShopObj::showFace(Face face)
{
    face_ = face;
    price_.setVisible(face == Face::Price);
    couponTxt_->setVisible(face == Face::Coupon);
    freeTxt_->setVisible(face == Face::Free);
    timeSp_->setVisible(face == Face::Countdown);
}

const ShopData& PopShopObj::offer() const
{
    return *ItemMgr::getInstance().getShopData(shopType_, idx_);
}

int PopShopObj::firstPicture() const
{
    if (shopType_ == Const::SHOP_ANIMAL)
        return kAnimalPictures;
    if (shopType_ == Const::SHOP_ITEM)
        return kItemPictures;
    // A key that is not animals, items or feed falls through to gold. Feed at index 2 gives
    // picture 12 + 2 = 14.
    return shopType_ == Const::SHOP_FEED ? kFeedPictures : kGoldPictures;
}

// The tutorial's first animal comes by a coupon that the server knows nothing of.
int PopShopObj::couponsShown() const
{
    const std::string_view code = offer().code;
    return DataMgr::getInstance().tutoFlag && code == ItemMgr::SHOP_ANIMAL_G1_1 ? 1 : shop::couponsFor(code);
}

void PopShopObj::buy()
{
    // The last argument is true just for the price face, so a coupon and a free draw both arrive
    // as false.
    if (face_ != Face::Countdown)
        popShop_.buyItem(shopType_, idx_, face_ == Face::Price);
}

} // namespace mirrowen
