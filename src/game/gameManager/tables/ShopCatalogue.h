// Everything the shop and the heart shop offer: five tabs of six rows, with their titles and descriptions.
// What a draw yields is the server's to decide; no odds are kept here.
#pragma once

#include "game/gameManager/tables/ShopData.h"

#include <array>
#include <span>
#include <string>

namespace mirrowen {

struct ShopCatalogue {
    static constexpr int kRowsPerTab = 6;
    static constexpr int kFreeDrawRow = 0; // of the animal tab and of the item tab

    struct Tab {
        std::string_view key; // one of Const::SHOP_*
        std::array<ShopData, kRowsPerTab> rows;
    };

    static constexpr std::string_view SHOP_ANIMAL_G1_FREE = "animal_g1_free";
    static constexpr std::string_view SHOP_ANIMAL_G1_1 = "animal_g1_1";
    static constexpr std::string_view SHOP_ANIMAL_G2_1 = "animal_g2_1";
    static constexpr std::string_view SHOP_ANIMAL_G2_5 = "animal_g2_5";
    static constexpr std::string_view SHOP_ANIMAL_R1_1 = "animal_r1_1";
    static constexpr std::string_view SHOP_ANIMAL_R1_5 = "animal_r1_5";

    static constexpr std::string_view SHOP_ITEM_G1_FREE = "item_g1_free";
    static constexpr std::string_view SHOP_ITEM_G1_1 = "item_g1_1";
    static constexpr std::string_view SHOP_ITEM_G2_1 = "item_g2_1";
    static constexpr std::string_view SHOP_ITEM_G2_5 = "item_g2_5";
    static constexpr std::string_view SHOP_ITEM_R1_1 = "item_r1_1";
    static constexpr std::string_view SHOP_ITEM_R1_5 = "item_r1_5";

    static constexpr std::string_view SHOP_FEED_1 = "feed_1";
    static constexpr std::string_view SHOP_FEED_2 = "feed_2";
    static constexpr std::string_view SHOP_FEED_3 = "feed_3";
    static constexpr std::string_view SHOP_FEED_4 = "feed_4";
    static constexpr std::string_view SHOP_FEED_5 = "feed_5";
    static constexpr std::string_view SHOP_FEED_6 = "feed_6";

    static constexpr std::string_view SHOP_GOLD_1 = "gold_1";
    static constexpr std::string_view SHOP_GOLD_2 = "gold_2";
    static constexpr std::string_view SHOP_GOLD_3 = "gold_3";
    static constexpr std::string_view SHOP_GOLD_4 = "gold_4";
    static constexpr std::string_view SHOP_GOLD_5 = "gold_5";
    static constexpr std::string_view SHOP_GOLD_6 = "gold_6";

    static constexpr std::string_view SHOP_HEART_A_G1 = "heart_a_g1";
    static constexpr std::string_view SHOP_HEART_I_G1 = "heart_i_g1";
    static constexpr std::string_view SHOP_HEART_A_G2 = "heart_a_g2";
    static constexpr std::string_view SHOP_HEART_I_G2 = "heart_i_g2";
    static constexpr std::string_view SHOP_HEART_A_R1 = "heart_a_r1";
    static constexpr std::string_view SHOP_HEART_I_R1 = "heart_i_r1";

    static std::span<const Tab> shopTabs();

    // The row as listed, before any event changes its price. Null for an unknown code, tab or index.
    static const ShopData* findOffer(std::string_view code);
    static const ShopData* findOffer(std::string_view shopKey, int index);

    // In the device's language; empty for an unknown tab or index.
    static std::string getShopDataName(std::string_view shopKey, int index);
    static std::string getShopDataDesc(std::string_view shopKey, int index);

protected:
    static const ShopData* rowOf(std::span<const Tab> tabs, std::string_view shopKey, int index);
};

} // namespace mirrowen
