// Messages about buying, about being short of something, and about the slots that hold animals and items.
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopShop.h"
#include "game/ui/message/MessageCatalogue.h"

namespace mirrowen {

namespace {

using enum Message::Buttons;
using enum Message::Ok;

// Takes the name first and the price second, as describeOffer passes them. The placeholders are
// filled by position, so each language has to keep that order.
constexpr TrText kDrawForGold{"{}\n<font color='#ff9900'>{} 골드</font>에 구매할까요?",
                              "Do you want to purchase {} <font color='#ff9900'>{} gold</font>?",
                              "{}\n<font color='#ff9900'>{} ゴールド</font>で購入しますか？"};
constexpr TrText kDrawForRubies{"{}\n<font color='#ff1100'>{} 루비</font>에 구매할까요?",
                                "Do you want to purchase {} <font color='#ff1100'>{} ruby</font>?",
                                "{}\n<font color='#ff1100'>{} ルビー</font>で購入しますか？"};
// This and kBuyGold name only the amount to be received, not a price.
constexpr TrText kBuyFeed{"먹이 {}개를 구매할까요?", "Do you want to buy a {} feed?", "餌{}個を購入しますか？"};
constexpr TrText kBuyGold{"<font color='#ff9900'>{} 골드</font>를 구매할까요?",
                          "Do you want to buy a <font color='#ff9900'>{} gold</font>?",
                          "<font color='#ff9900'>{} ゴールド</font>を購入しますか？"};

// For when the slots cannot be extended any further.
constexpr TrText kSellAnimals{"동물 슬롯이 부족합니다.\n동물을 분양 보내주세요.",
                              "Not enough animal slot. Please sell some animals.",
                              "動物スロットが足りません。\n動物を分譲に送ってください。"};
constexpr TrText kSellItems{"아이템 슬롯이 부족합니다.\n아이템을 판매해주세요.",
                            "Not enough item slot. Please sell some items.",
                            "アイテムスロットが足りません。\nアイテムを販売してください。"};

// The question depends on the row, so the entry has no text of its own and the parameter is
// ignored. The first value is the tab, the second the row's index within it.
std::string describeOffer(const TrText&, const MessageValues& values)
{
    const std::string& tab = textOf(values.first);
    const int index = indexOf(values.second);
    const ShopData* row = ItemMgr::getInstance().getShopData(tab, index);
    if (!row)
        throw std::invalid_argument(fmt::format("the shop has no row {} in \"{}\"", index, tab));

    // These two tabs are asked about by amount with the bonus included: a value of 1000 and a
    // bonus of 200 ask about 1200.
    if (tab == Const::SHOP_FEED || tab == Const::SHOP_GOLD)
        return (tab == Const::SHOP_FEED ? kBuyFeed : kBuyGold).format(row->value + row->bonus);
    // Every price type other than gold is asked in rubies, so a further currency would need a case
    // here.
    const TrText& question = row->priceType == Const::PRICE_GOLD ? kDrawForGold : kDrawForRubies;
    return question.format(ItemMgr::getShopDataName(tab, index), row->price);
}

// Buys the row that describeOffer described: both read the same tab and index, which keepsValues
// holds until OK.
void buy(Game& game, const MessageValues& kept)
{
    game.getCustomPopup<PopShop>().buyItem(textOf(kept.first), indexOf(kept.second));
}

// The constant that names the tab in describeOffer also names the popup to show.
void openFeedShop(Game& game, const MessageValues&)
{
    game.showCustomPopup(Const::SHOP_FEED);
}

void openGoldShop(Game& game, const MessageValues&)
{
    game.showCustomPopup(Const::SHOP_GOLD);
}

// The limit itself counts as full: at SLOT_NUM_MAX this is false.
bool extendable(int capacity)
{
    return capacity < InGameConst::SLOT_NUM_MAX;
}

// Only the wording depends on whether the slots can still grow. The box has two buttons either
// way, and OK goes to offerAnimalSlots, which checks again and just closes the box at the limit.
std::string adviseOnAnimalSlots(const TrText& text, const MessageValues&)
{
    return (extendable(DataMgr::getInstance().getMaxAnimalSlotCnt()) ? text : kSellAnimals).str();
}

std::string adviseOnItemSlots(const TrText& text, const MessageValues&)
{
    return (extendable(DataMgr::getInstance().getMaxItemSlotCnt()) ? text : kSellItems).str();
}

// The slot level picks the price: level 2 shows UPGRADE_SLOT_PRICE.at(2). The kind, in the first
// value, plays no part, so animal and item slots cost the same at the same level.
std::string withSlotPrice(const TrText& text, const MessageValues& values)
{
    return text.format(InGameConst::UPGRADE_SLOT_PRICE.at(indexOf(values.second)));
}

// Works out the capacity from the level, while the advice above uses the capacity that DataMgr
// reports. The order of the values given to init matters: extend_slot takes its price from the
// second and passes the first to ConnectMgr.
void offerSlots(std::string_view kind, int slotLevel)
{
    if (extendable(InGameConst::slotCapacity(slotLevel))) {
        PopMsg::getInstance().init("extend_slot", kind, slotLevel);
    } else {
        // Nothing is left to offer, and the shortage entries are StayOpen, so the click and the
        // closing are done here.
        playSound(Sounds::SOUND_CLICK);
        PopMsg::getInstance().destroy();
    }
}

void offerAnimalSlots(Game&, const MessageValues&)
{
    offerSlots(Const::INFO_ANIMAL, DataMgr::getInstance().animalSlotLv());
}

void offerItemSlots(Game&, const MessageValues&)
{
    offerSlots(Const::INFO_ITEM, DataMgr::getInstance().itemSlotLv());
}

// Only the kind is sent; the level served for the price alone.
void extendSlots(Game&, const MessageValues& kept)
{
    ConnectMgr::getInstance().extendSlot(textOf(kept.first));
}

// clang-format off
constexpr Message kMessages[] = {
    // Buying. "buy_shop_item" takes the tab and the row.
    {.key = "buy_shop_item",
     .fill = describeOffer,
     .buttons = OkCancel,
     .keepsValues = true,
     .ok = ClickAndClose,
     .then = buy},
    {.key = "succ_inapp",
     .text = {"구매 성공!",
              "Purchase success!",
              "購入しました！"},
     .sound = Message::Sound::None},

    // Shortages
    {.key = "not_enough_ruby",
     .text = {"루비가 부족합니다.",
              "Not enough rubies.",
              "ルビーが足りません."}},
    {.key = "not_enough_heart",
     .text = {"하트가 부족합니다.",
              "Not enough hearts.",
              "ハートが足りません。"}},
    {.key = "not_enough_feed",
     .text = {"먹이가 부족합니다. 먹이를 구매할까요?",
              "Not enough food. Do you want to purchase feed?",
              "餌が足りません. 餌を購入しますか?"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = openFeedShop},
    {.key = "not_enough_gold_charge",
     .text = {"골드가 부족합니다. 골드를 충전할까요?",
              "Not enough golds. Do you want to charge golds?",
              "ゴールドが足りません. ゴールドをチャージしますか?"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = openGoldShop},

    // Slots. "extend_slot" takes their kind and their present level.
    {.key = "not_enough_slot_animal",
     .text = {"동물 슬롯이 부족합니다.\n슬롯을 확장하거나\n동물을 분양 보내주세요.",
              "Not enough animal slot. Enlarge slot or sell some animals.",
              "動物スロットが足りません。\nスロットを拡張するか、\n動物を分譲に送ってください。"},
     .fill = adviseOnAnimalSlots,
     .buttons = OkCancel,
     .ok = StayOpen,
     .then = offerAnimalSlots},
    {.key = "not_enough_slot_item",
     .text = {"아이템 슬롯이 부족합니다.\n슬롯을 확장하거나\n아이템을 판매해주세요.",
              "Not enough item slot. Enlarge slot or sell some items.",
              "アイテムスロットが足りません。\nスロットを拡張するか、\nアイテムを販売してください。"},
     .fill = adviseOnItemSlots,
     .buttons = OkCancel,
     .ok = StayOpen,
     .then = offerItemSlots},
    {.key = "extend_slot",
     .text = {"<font color='#ff1100'>{} 루비로</font> 5개의 슬롯을 확장할까요?",
              "Do you want to extend the five slots in <font color='#ff1100'>{}ruby</font>?",
              "<font color='#ff1100'>{} ルビーで</font> 5個のアイテムスロットを拡張しますか?"},
     .fill = withSlotPrice,
     .buttons = OkCancel,
     .keepsValues = true,
     .then = extendSlots},
    {.key = "extend_slot_succ",
     .text = {"슬롯이 5개 확장되었습니다.",
              "5 slots have enlarged.",
              "スロットを5個拡張しました。"}},
    {.key = "not_extend_slot",
     .text = {"더 이상 슬롯을 확장할 수 없습니다.",
              "You cannot enlarge slots anymore.",
              "これ以上スロットを拡張できません。"}},
};
// clang-format on

} // namespace

// The gifts in RewardMessages.cpp open the two slot shortages by key as well, so those keys have
// to be changed in both places.
std::span<const Message> shopMessages()
{
    return kMessages;
}

} // namespace mirrowen
