/*
 * Defines what each shop tab sells and builds the name and description shown for an offer. An
 * offer is found either by its code or by tab key and row index, and both ways return a pointer
 * into the same static table. The text functions look the offer up first, which also proves the
 * index valid, then branch: feed and gold packs put their amounts into a template, and draws take
 * a fixed text by row. The row order of the table and of the text arrays must therefore agree.
 */
#include "game/gameManager/tables/ShopCatalogue.h"

#include "game/main/Const.h"
#include "game/main/Tr.h"

namespace mirrowen {
namespace {

using TabTexts = std::array<TrText, ShopCatalogue::kRowsPerTab>;

// The wording of a tab that sells amounts. The title takes one number, the value and bonus
// together; withBonus takes them apart as {0} and {1}.
struct PackTexts {
    TrText title;
    TrText plain;
    TrText withBonus;
};

// Row i names offer i of the animal tab. The heart tab borrows rows 1, 2 and 4, so rewording those
// shows up there too.
constexpr TabTexts kAnimalTitles{{
    {"무료 동물 뽑기", "Normal Draw Free", "無料くじ"},
    {"동물 뽑기", "Normal Draw", "一般くじ"},
    {"고급 동물 뽑기", "Premium Draw", "プレミアムくじ引き"},
    {"고급 동물 뽑기 5회", "Premium Draw 5", "プレミアムくじ引き 5個"},
    {"플레티넘 동물 뽑기", "Platinum Draw", "プラチナくじ引き"},
    {"플레티넘 동물 뽑기 5회", "Platinum Draw 5", "プラチナくじ引き 5き"},
}};

constexpr TabTexts kItemTitles{{
    {"무료 아이템 뽑기", "Normal Draw Free", "無料くじ"},
    {"아이템 뽑기", "Normal Draw", "一般くじ"},
    {"고급 아이템 뽑기", "Premium Draw", "プレミアムくじ引き"},
    {"고급 아이템 뽑기 5회", "Premium Draw 5", "プレミアムくじ引き 5個"},
    {"플레티넘 아이템 뽑기", "Platinum Draw", "プラチナくじ引き"},
    {"플레티넘 아이템 뽑기 5회", "Platinum Draw 5", "プラチナくじ引き 5き"},
}};

constexpr TabTexts kAnimalDescriptions{{
    {"C~B 등급 동물중 1마리를 획득합니다.", "You can get a animal of C~B class.",
     "C~B等級の動物の中で、1頭を獲得します。"},
    {"C~B 등급 동물중 1마리를 획득합니다.", "You can get a animal of C~B class.",
     "C~B等級の動物の中で、1頭を獲得します。"},
    {"C~A 등급 동물중 1마리를 획득합니다.", "You can get a animal of C~A class.",
     "C~A等級の動物の中で、1頭を獲得します。"},
    {"C~A 등급 동물중 5마리를 획득합니다.", "You can get 5 animals of C~A class.",
     "C~A等級の動物の中で、5頭を獲得します。"},
    {"B~S 등급 동물중 1마리를 획득합니다.", "You can get a animal of B~S class.",
     "B~S等級の動物の中で、1頭を獲得します。"},
    {"B~S 등급 동물중 5마리를 획득합니다.", "You can get 5 animals of B~S class.",
     "B~S等級の動物の中で、5頭を獲得します。"},
}};

constexpr TabTexts kItemDescriptions{{
    {"C~S 등급 아이템중 1개를 획득합니다.", "You can get a item of C~S class.",
     "C~S グレードアイテの中で1個を獲得します。"},
    {"C~S 등급 아이템중 1개를 획득합니다.", "You can get a item of C~S class.",
     "C~S グレードアイテの中で1個を獲得します。"},
    {"B~SS 등급 아이템중 1개를 획득합니다.", "You can get a item of B~SS class.",
     "B~SS グレードアイテの中で1個を獲得します。"},
    {"B~SS 등급 아이템중 5개를 획득합니다.", "You can get 5 item of B~SS class.",
     "B~SS グレードアイテの中で5個を獲得します。"},
    {"A~SSS 등급 아이템중 1개를 획득합니다.", "You can get a item of A~SSS class.",
     "A~SSS グレードアイテの中で1個を獲得します。"},
    {"A~SSS 등급 아이템중 5개를 획득합니다.", "You can get 5 item of A~SSS class.",
     "A~SSS グレードアイテの中で5個を獲得します。"},
}};

constexpr PackTexts kFeedTexts{
    {"{} 사료", "{} FEED", "{}飼料"},
    {"{0} 사료를 구입합니다.", "Buy the {0} feeds", "{0} 飼料を購入します。"},
    {"{0} 사료와\n보너스{1} 사료를\n구입합니다.", "Buy the {0} feeds\n+{1} Bonus",
     "{0} 飼料とボーナス\n{1} 飼料を購入します。"},
};

constexpr PackTexts kGoldTexts{
    {"{} 골드", "{} GOLD", "{}ゴールド"},
    {"{0} 골드를 구입합니다.", "Buy the {0} golds", "{0} ゴールドを購入します。"},
    {"{0} 골드와\n보너스{1} 골드를\n구입합니다.", "Buy the {0} golds\n+{1} Bonus",
     "{0} ゴールドとボーナス{1} ゴールドを購入します。"},
};

// The heart shop sells the single draw of each tier, an animal and then an item, and borrows the texts of those rows.
constexpr std::array kSingleDrawRows{1, 2, 4};

// Needs an index already checked by findOffer(), and a tab that packTexts() does not handle: any
// key besides the heart and animal ones falls through to the item texts.
const TrText& drawText(std::string_view shopKey, int index, const TabTexts& animals, const TabTexts& items)
{
    // Even heart rows are animals and odd ones items, and each pair shares a tier. Index 3 is odd
    // and 3 / 2 = 1, so it takes item row 2, the single premium draw.
    if (shopKey == Const::SHOP_HEART)
        return (index % 2 == 0 ? animals : items)[kSingleDrawRows[index / 2]];
    return (shopKey == Const::SHOP_ANIMAL ? animals : items)[index];
}

// Null means that the tab sells draws; callers use this to choose between the two kinds of text.
const PackTexts* packTexts(std::string_view shopKey)
{
    if (shopKey == Const::SHOP_FEED)
        return &kFeedTexts;
    return shopKey == Const::SHOP_GOLD ? &kGoldTexts : nullptr;
}

std::string grouped(std::int64_t amount)
{
    auto text = std::to_string(amount);
    // Works from the right, so an inserted comma never shifts the places still to come: 1200000
    // becomes 1200,000 and then 1,200,000. The length is signed because a short number makes the
    // start negative, which ends the loop at once.
    for (auto position = std::ssize(text) - 3; position > 0; position -= 3)
        text.insert(position, ",");
    return text;
}

} // namespace

// The table is static because the returned span, and the row pointers taken from it, must outlive
// the call. A draw of five costs four times the single draw of its tier, as in 48000 against
// 12000.
std::span<const ShopCatalogue::Tab> ShopCatalogue::shopTabs()
{
    // clang-format off
    static constexpr std::array<Tab, 5> kTabs{{
        {Const::SHOP_ANIMAL, {{
            {SHOP_ANIMAL_G1_FREE, Const::PRICE_TIME, 10800, 1, 0},
            {SHOP_ANIMAL_G1_1,    Const::PRICE_GOLD,  3000, 1, 0},
            {SHOP_ANIMAL_G2_1,    Const::PRICE_GOLD, 12000, 1, 0},
            {SHOP_ANIMAL_G2_5,    Const::PRICE_GOLD, 48000, 5, 1},
            {SHOP_ANIMAL_R1_1,    Const::PRICE_RUBY,   100, 1, 0},
            {SHOP_ANIMAL_R1_5,    Const::PRICE_RUBY,   400, 5, 1},
        }}},
        {Const::SHOP_ITEM, {{
            {SHOP_ITEM_G1_FREE, Const::PRICE_TIME, 10800, 1, 0},
            {SHOP_ITEM_G1_1,    Const::PRICE_GOLD,  3000, 1, 0},
            {SHOP_ITEM_G2_1,    Const::PRICE_GOLD, 12000, 1, 0},
            {SHOP_ITEM_G2_5,    Const::PRICE_GOLD, 48000, 5, 1},
            {SHOP_ITEM_R1_1,    Const::PRICE_RUBY,   100, 1, 0},
            {SHOP_ITEM_R1_5,    Const::PRICE_RUBY,   400, 5, 1},
        }}},
        {Const::SHOP_FEED, {{
            {SHOP_FEED_1, Const::PRICE_RUBY,   10,    4000,      0, -1},
            {SHOP_FEED_2, Const::PRICE_RUBY,  100,   40000,      0, -1},
            {SHOP_FEED_3, Const::PRICE_RUBY,  500,  200000,  20000,  0},
            {SHOP_FEED_4, Const::PRICE_RUBY, 1000,  400000,  80000,  1},
            {SHOP_FEED_5, Const::PRICE_RUBY, 3000, 1200000, 360000,  2},
            {SHOP_FEED_6, Const::PRICE_RUBY, 5000, 2000000, 800000,  3},
        }}},
        {Const::SHOP_GOLD, {{
            {SHOP_GOLD_1, Const::PRICE_RUBY,   10,    3000,      0, -1},
            {SHOP_GOLD_2, Const::PRICE_RUBY,  100,   30000,      0, -1},
            {SHOP_GOLD_3, Const::PRICE_RUBY,  500,  150000,  15000,  0},
            {SHOP_GOLD_4, Const::PRICE_RUBY, 1000,  300000,  60000,  1},
            {SHOP_GOLD_5, Const::PRICE_RUBY, 3000,  900000, 270000,  2},
            {SHOP_GOLD_6, Const::PRICE_RUBY, 5000, 1500000, 600000,  3},
        }}},
        {Const::SHOP_HEART, {{
            {SHOP_HEART_A_G1, Const::PRICE_HEART,  5, 1, 0},
            {SHOP_HEART_I_G1, Const::PRICE_HEART,  5, 1, 0},
            {SHOP_HEART_A_G2, Const::PRICE_HEART, 20, 1, 0},
            {SHOP_HEART_I_G2, Const::PRICE_HEART, 20, 1, 0},
            {SHOP_HEART_A_R1, Const::PRICE_HEART, 90, 1, 0},
            {SHOP_HEART_I_R1, Const::PRICE_HEART, 90, 1, 0},
        }}},
    }};
    // clang-format on
    return kTabs;
}

// Searches the tabs in order and returns the first match, so a code must be unique across the
// whole shop, not just within its tab. An unknown code gives null.
const ShopData* ShopCatalogue::findOffer(std::string_view code)
{
    for (const auto& tab : shopTabs())
        for (const auto& row : tab.rows)
            if (row.code == code)
                return &row;
    return nullptr;
}

const ShopData* ShopCatalogue::findOffer(std::string_view shopKey, int index)
{
    return rowOf(shopTabs(), shopKey, index);
}

const ShopData* ShopCatalogue::rowOf(std::span<const Tab> tabs, std::string_view shopKey, int index)
{
    // The index is tested before the row is touched, so a bad index ends in null just like an
    // unknown key. The pointer lives only as long as the storage behind the tabs passed in.
    for (const auto& tab : tabs)
        if (tab.key == shopKey && index >= 0 && index < kRowsPerTab)
            return &tab.rows[index];
    return nullptr;
}

std::string ShopCatalogue::getShopDataName(std::string_view shopKey, int index)
{
    const auto* row = findOffer(shopKey, index);
    if (!row)
        return {};
    if (const auto* pack = packTexts(shopKey))
        return pack->title.format(grouped(row->value + row->bonus));
    return drawText(shopKey, index, kAnimalTitles, kItemTitles).str();
}

std::string ShopCatalogue::getShopDataDesc(std::string_view shopKey, int index)
{
    const auto* row = findOffer(shopKey, index);
    if (!row)
        return {};
    // The 500 ruby feed pack is titled with 220,000 and described as 200,000 with a bonus of
    // 20,000. Without a bonus the plain wording is used, which has no place for the second number.
    if (const auto* pack = packTexts(shopKey))
        return (row->bonus > 0 ? pack->withBonus : pack->plain).format(grouped(row->value), grouped(row->bonus));
    return drawText(shopKey, index, kAnimalDescriptions, kItemDescriptions).str();
}

} // namespace mirrowen
