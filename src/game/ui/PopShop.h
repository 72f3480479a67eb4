// The shop: four tabs of six offers. Animals and items are drawn by the server; feed and gold are bought for rubies.
// Two buttons beside its sign lead to the offerwalls.
#pragma once

#include "game/ui/Popup.h"
#include "game/views/PopShopView.h"

namespace mirrowen {

class Button;
class PopShopObj;
struct ShopData;

class PopShop : public Popup, public PopShopView {
public:
    explicit PopShop(Game& game);

    // Opens it on a tab, one of Const::SHOP_*, or moves the open shop there.
    void init(std::string_view key);
    void hide() override;

    void updateBtn() override;
    void updateFreeMark();

    // With `confirm` it only asks; the message box's OK calls it again without.
    void buyItem(std::string_view key, int index, bool confirm = false);

private:
    void buildContents() override;
    void addOfferwallButtons();
    void addTabs();
    void setData(std::string_view key);
    void countFrame();
    static bool checkMeans(const ShopData& offer);

    std::string shopType_; // empty until the first opening
    std::vector<Ref<PopShopObj>> vObj_;
    std::vector<Ref<Button>> tabButtons_;
    Ref<Node> animalFreeMark_;
    Ref<Node> itemFreeMark_;
    int actT_ = 0;
};

} // namespace mirrowen
