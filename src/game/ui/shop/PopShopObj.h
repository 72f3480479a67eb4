// A tile of the shop. The face of its button tells what a touch will do: pay the price, use a coupon, take the free
// draw, or nothing while the countdown runs.
#pragma once

#include "game/ui/shop/ShopTile.h"

namespace mirrowen {

class ClockObj;
class NumObj;
class PopShop;

class PopShopObj : public ShopTile {
public:
    // A row shows the same index of every tab.
    PopShopObj(PopShop& popup, int index);

    void init(std::string_view key);
    void updateTimer();

private:
    enum class Face { Price, Coupon, Free, Countdown };

    void addFaces();
    void showFace(Face face);
    const ShopData& offer() const;
    int firstPicture() const;
    int couponsShown() const;
    void buy();

    PopShop& popShop_;
    int idx_;
    std::string shopType_;
    Face face_ = Face::Price;
    Ref<Mark> plusPer_;
    Ref<Node> couponTxt_;
    Ref<NumObj> couponNumObj_;
    Ref<Node> freeTxt_;
    Ref<Node> timeSp_;
    Ref<ClockObj> clock_;
};

} // namespace mirrowen
