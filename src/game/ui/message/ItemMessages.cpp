// Messages about wearing, selling and upgrading items.
#include "game/gameManager/ItemMgr.h"
#include "game/main/Game.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopUpgrade.h"
#include "game/ui/message/MessageCatalogue.h"

namespace mirrowen {

namespace {

using enum Message::Buttons;
using enum Message::Ok;

// Shared by already_eqp_upgrade and already_eqp_rare_upgrade, which both put the same question to
// the player. It holds no placeholder, so those entries need no fill.
constexpr TrText kWornMaterial{
    "다른 동물이 착용 중인 아이템이 포함되어 있습니다.\n아이템 강화를 계속할까요?",
    "Item that other animal is equiped with is included. Do you want to continue upgrading your item?",
    "他の動物が装着中のアイテムが\n含まれています。\nアイテムの強化を続けますか？"};

// The first value must hold an item that is not null. For a value of any other kind std::get
// throws std::bad_variant_access.
std::string withSalePrice(const TrText& text, const MessageValues& values)
{
    // The item's grade number is the key into the price table: a grade number of 2 shows
    // ITEM_SELL_PRICE.at(2). A new grade needs a price there too.
    return text.format(ItemMgr::ITEM_SELL_PRICE.at(std::get<ItemPtr>(values.first)->gradeNum));
}

// The message carries neither item nor animal, so continueEqp has to work from what PopAnimalInfo
// itself knows when OK is pressed.
void equip(Game& game, const MessageValues&)
{
    game.getCustomPopup<PopAnimalInfo>().continueEqp();
}

// Passes the kept item on to sell_item, whose text needs it for the price; rare_sell_item has to
// set keepsValues for that. Its ok is Click without closing, since the next question goes up in
// the same PopMsg.
void askToSell(Game&, const MessageValues& kept)
{
    PopMsg::getInstance().init("sell_item", kept.first);
}

void sell(Game& game, const MessageValues&)
{
    game.getCustomPopup<PopAnimalInfo>().actSellItem();
}

// Shared by the three questions about upgrade materials: whichever was asked, OK runs the same
// actUpgrade.
void upgrade(Game& game, const MessageValues&)
{
    game.getCustomPopup<PopUpgrade>().actUpgrade();
}

// clang-format off
constexpr Message kMessages[] = {
    // Wearing
    {.key = "not_eqp_animal",
     .text = {"아기 동물은 아이템을\n착용할 수 없습니다.",
              "You can't equip item to baby animal.",
              "赤ちゃんの動物には\nアイテムを装着できません。"}},
    {.key = "already_eqp_animal",
     .text = {"다른 동물이 이미 착용 중입니다.\n계속할까요?",
              "Other animal is already equiped. Do you want to continue?",
              "他の動物がすでに装着しています。\n続けますか？"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = equip},

    // Selling. The two questions take the item.
    {.key = "already_eqp_sell",
     .text = {"착용 중인 아이템은\n판매할 수 없습니다.",
              "Items mounted can not be sold.",
              "装着中のアイテムは販売できません。"},
     .ok = ClickAndClose},
    {.key = "rare_sell_item",
     .text = {"'S' 등급 이상의 아이템입니다.\n그래도 판매할까요?",
              "'S' is rated more items. Do you want to continue to sell?",
              "「S」ランク以上のアイテムです。\nこのまま販売しますか？"},
     .buttons = OkCancel,
     .keepsValues = true,
     .ok = Click,
     .then = askToSell},
    {.key = "sell_item",
     .text = {"<font color='#ff9900'>{} 골드에</font> 판매가 가능합니다. 판매할까요?",
              "It is possible to sell the <font color='#ff9900'>{} gold.</font> It will sell?",
              "<font color='#ff9900'>{} ゴールドで</font> 販売可能です. 販売しますか?"},
     .fill = withSalePrice,
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = sell},

    // Upgrading
    {.key = "item_max_level",
     .text = {"이미 최대 레벨입니다.",
              "Maximum level already reached.",
              "すでに最大レベルです。"}},
    {.key = "rare_mat_item",
     .text = {"S 등급 이상의 아이템이\n포함되어 있습니다.\n아이템 강화를 계속할까요?",
              "Over S rank item is included. Do you want to continue upgrading your item?",
              "Sランク以上のアイテムが\n含まれています。\nアイテムの強化を続けますか？"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = upgrade},
    {.key = "already_eqp_upgrade",
     .text = kWornMaterial,
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = upgrade},
    {.key = "already_eqp_rare_upgrade",
     .text = kWornMaterial,
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = upgrade},
};
// clang-format on

} // namespace

// Third in the order of allMessages, so a key already used in the account or animal table would
// hide one here.
std::span<const Message> itemMessages()
{
    return kMessages;
}

} // namespace mirrowen
