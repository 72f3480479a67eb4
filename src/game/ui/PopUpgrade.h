// The item upgrade popup: the player chooses spare items to feed to one item, sees the level that they will give and
// the price, and watches them go in. The animation is in upgrade/.
#pragma once

#include "game/gameManager/Records.h"
#include "game/main/Const.h"
#include "game/ui/Popup.h"
#include "game/views/PopUpgradeView.h"

namespace mirrowen {

class BarObj;
class Button;
class ItemBoxB;
class ItemBoxS;
class OrderObj;
class PriceTag;
class ScrollSprite;
class StatusObj;
class TextField;
class UpgradeEffects;

class PopUpgrade : public Popup, public PopUpgradeView {
public:
    explicit PopUpgrade(Game& game);

    void init(const ItemPtr& item);
    void hide() override;
    void destroy();

    void setOrder(std::string_view order); // one of Const::ORDER_; the selection stays
    void actUpgrade();                     // sends the selection, with no more questions
    void afterUpgradeItem(const ItemUpgrade& upgrade) override;

private:
    // PopUpgrade.cpp
    void buildContents() override;
    void addControls();
    void addStrip();
    void startChoosing();
    void fillStrip(const ItemList& items);
    void toggle(ItemBoxS& box);
    void showPreview();
    void checkUpgrade();

    bool isSelected(const ItemPtr& item) const;
    bool atMaxLevel() const;
    double barFraction() const;
    ItemProgress outcome() const;
    std::int64_t price() const;

    // upgrade/PopUpgradeAnimation.cpp
    void startAnimation(int materialCount, int oldLv);
    void dissolveMaterials();
    void stepLevel(int shownLv);
    void finishAnimation();
    void resetAnimation();

    ItemPtr target_;
    ItemList selection_; // in the order of the taps
    std::string order_{Const::ORDER_GRADE_UP};
    Owner animation_; // of its delayed steps

    Ref<TextField> countText_;
    Ref<StatusObj> status_;
    Ref<Button> upgradeButton_;
    Ref<PriceTag> priceTag_;
    Ref<TextField> emptyText_;
    Ref<Node> cover_;
    Ref<BarObj> bar_;
    Ref<ItemBoxB> targetBox_;
    Ref<ScrollSprite> strip_;
    std::vector<Ref<ItemBoxS>> boxes_;
    Ref<OrderObj> orderObj_;
    Ref<UpgradeEffects> effects_;
};

} // namespace mirrowen
