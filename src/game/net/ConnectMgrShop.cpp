// The shops: feed and gold, the draws and gifts, slot extensions and power-ups.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/NoticeData.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Const.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Decode.h"
#include "game/net/Link.h"
#include "game/views/GameView.h"
#include "game/views/PopAnimalInfoView.h"
#include "game/views/PopShopView.h"
#include "game/views/RevealKey.h"
#include "game/views/Views.h"

namespace mirrowen {

using namespace net;

namespace {

// The prize decides whether the rows of a draw are read as animals or as items.
enum class Prize { Animal, Item };
// The payment decides which counter a draw changes: gold is reduced by the price, while rubies and
// hearts are set to the total in the reply.
enum class Payment { Gold, Ruby, Heart };

// One row describes how applyDraw handles a shop code. Payment and reveal are independent:
// SHOP_HEART_A_G2 is paid in hearts but opens the same reveal as the gold draw SHOP_ANIMAL_G2_1.
struct Draw {
    std::string_view code;
    Prize prize;
    Payment payment;
    // An empty key means that no popup opens, which reveal() checks.
    std::string_view reveal;
};

// clang-format off
constexpr Draw kDraws[] = {
    {ShopCatalogue::SHOP_ANIMAL_G1_FREE, Prize::Animal, Payment::Gold,  RevealKey::NEW_ANIMAL_GOLD1},
    {ShopCatalogue::SHOP_ANIMAL_G1_1,    Prize::Animal, Payment::Gold,  RevealKey::NEW_ANIMAL_GOLD1},
    {ShopCatalogue::SHOP_ANIMAL_G2_1,    Prize::Animal, Payment::Gold,  RevealKey::NEW_ANIMAL_GOLD2},
    {ShopCatalogue::SHOP_ANIMAL_G2_5,    Prize::Animal, Payment::Gold,  RevealKey::NEW_ANIMAL_GOLD2},
    {ShopCatalogue::SHOP_ANIMAL_R1_1,    Prize::Animal, Payment::Ruby,  RevealKey::NEW_ANIMAL_RUBY1},
    {ShopCatalogue::SHOP_ANIMAL_R1_5,    Prize::Animal, Payment::Ruby,  RevealKey::NEW_ANIMAL_RUBY1},
    {ShopCatalogue::SHOP_HEART_A_G1,     Prize::Animal, Payment::Heart, RevealKey::NEW_ANIMAL_GOLD1},
    {ShopCatalogue::SHOP_HEART_A_G2,     Prize::Animal, Payment::Heart, RevealKey::NEW_ANIMAL_GOLD2},
    {ShopCatalogue::SHOP_HEART_A_R1,     Prize::Animal, Payment::Heart, RevealKey::NEW_ANIMAL_RUBY1},
    {ShopCatalogue::SHOP_ITEM_G1_FREE,   Prize::Item,   Payment::Gold,  RevealKey::NEW_ITEM_GOLD1},
    {ShopCatalogue::SHOP_ITEM_G1_1,      Prize::Item,   Payment::Gold,  RevealKey::NEW_ITEM_GOLD1},
    {ShopCatalogue::SHOP_ITEM_G2_1,      Prize::Item,   Payment::Gold,  RevealKey::NEW_ITEM_GOLD2},
    {ShopCatalogue::SHOP_ITEM_G2_5,      Prize::Item,   Payment::Gold,  RevealKey::NEW_ITEM_GOLD2},
    {ShopCatalogue::SHOP_ITEM_R1_1,      Prize::Item,   Payment::Ruby,  RevealKey::NEW_ITEM_RUBY1},
    {ShopCatalogue::SHOP_ITEM_R1_5,      Prize::Item,   Payment::Ruby,  RevealKey::NEW_ITEM_RUBY1},
    {ShopCatalogue::SHOP_HEART_I_G1,     Prize::Item,   Payment::Heart, RevealKey::NEW_ITEM_GOLD1},
    {ShopCatalogue::SHOP_HEART_I_G2,     Prize::Item,   Payment::Heart, RevealKey::NEW_ITEM_GOLD2},
    {ShopCatalogue::SHOP_HEART_I_R1,     Prize::Item,   Payment::Heart, RevealKey::NEW_ITEM_RUBY1},
};
// clang-format on

// Any other code is a draw of items for gold, without a reveal.
Draw findDraw(std::string_view code)
{
    // The first row with the code wins, so a second row for the same code would have no effect.
    for (const Draw& draw : kDraws)
        if (draw.code == code)
            return draw;
    // The code and the reveal are left out and so stay empty, and the empty reveal is what keeps
    // the popup closed.
    return {.prize = Prize::Item, .payment = Payment::Gold};
}

template <class Records>
void reveal(std::string_view key, const Records& records)
{
    // Nothing opens without a key, without records or without the game view. The records are
    // already in their managers by then, so a skipped reveal loses no prize.
    if (!key.empty() && !records.empty() && views().game)
        views().game->showCustomPopup(key, records);
}

void receiveAnimals(const std::vector<Value>& rows, std::string_view revealKey)
{
    AnimalList received;
    // An animal that the manager does not return is left out of the reveal. If one row in five
    // yields null, four animals are shown.
    for (const Value& row : rows)
        if (AnimalPtr animal = AnimalMgr::getInstance().inputAnimalData(decode::newAnimal(row)))
            received.push_back(std::move(animal));
    // The save comes after the whole loop and before the popup, so all new animals are written
    // together.
    SaveMgr::getInstance().saveAnimalLoacal();
    reveal(revealKey, received);
}

// This follows the same path as receiveAnimals but makes no local save.
void receiveItems(const std::vector<Value>& rows, std::string_view revealKey)
{
    ItemList received;
    for (const Value& row : rows)
        if (ItemPtr item = ItemMgr::getInstance().inputItemData(decode::item(row)))
            received.push_back(std::move(item));
    reveal(revealKey, received);
}

void updateShopRows()
{
    if (const auto& shop = views().popShop)
        shop->updateBtn();
}

// All six coupon counts and the two free times are overwritten with totals. Draws and their
// refusals both use this, so both kinds of reply must carry every field.
void takeFreeDraws(const Reply& reply)
{
    auto& data = DataMgr::getInstance();
    data.free_a_g1 = reply["free_a_g1"].integer();
    data.free_a_g2 = reply["free_a_g2"].integer();
    data.free_a_r1 = reply["free_a_r1"].integer();
    data.free_i_g1 = reply["free_i_g1"].integer();
    data.free_i_g2 = reply["free_i_g2"].integer();
    data.free_i_r1 = reply["free_i_r1"].integer();
    FreeMgr::getInstance().free_a_t = reply["free_a_t"].amount();
    FreeMgr::getInstance().free_i_t = reply["free_i_t"].amount();
}

// The count is set first, so the display that updateHeart refreshes follows the new total.
void takeHearts(const Reply& reply)
{
    DataMgr::getInstance().setHeart(reply["heart"].amount());
    updateHeart();
}

// Gold is lowered by the price of the reply, so 500 takes 500 away. Rubies and hearts are set from
// totals, and a draw for hearts leaves the shop rows alone.
void pay(Payment payment, const Reply& reply)
{
    switch (payment) {
    case Payment::Gold:
        updateShopRows();
        DataMgr::getInstance().incUserGold(-reply["price"].amount(), true, true);
        break;
    case Payment::Ruby:
        updateShopRows();
        takeRubies(reply);
        break;
    case Payment::Heart: takeHearts(reply); break;
    }
}

void applyDraw(const Reply& reply)
{
    // The draw is found by the shop_code of the reply, so nothing about the request has to be
    // remembered.
    const Draw draw = findDraw(reply["shop_code"].text());
    // The coupons are stored before the free mark and the shop rows are updated. The prizes come
    // last, so the reveal opens after the payment has been booked.
    takeFreeDraws(reply);
    updateFreeMark();
    pay(draw.payment, reply);
    if (draw.prize == Prize::Animal)
        receiveAnimals(reply["item_list"].items(), draw.reveal);
    else
        receiveItems(reply["item_list"].items(), draw.reveal);
}

// Whichever currency ran short, the refusal sets coupons, rubies and hearts alike, so the device
// matches the server again after one answer.
void refuseDraw(const Reply& reply, std::string_view message)
{
    takeFreeDraws(reply);
    takeRubies(reply);
    takeHearts(reply);
    showMessage(message);
    updateFreeMark();
}

// This also updates the shop rows, which the refusal for hearts does not do.
void refuseDrawForRubies(const Reply& reply)
{
    refuseDraw(reply, "not_enough_ruby");
    updateShopRows();
}

void refuseDrawForHearts(const Reply& reply)
{
    refuseDraw(reply, "not_enough_heart");
}

// Here the list is a single row.
void applyGift(const Reply& reply)
{
    // The lone row is wrapped in a vector of one, so a gift takes the same path as a draw. Nothing
    // is paid, and an unknown draw_type delivers nothing.
    const std::string kind = reply["draw_type"].text();
    if (kind == NoticeData::kAnimalGift)
        receiveAnimals({reply["item_list"]}, RevealKey::NEW_ANIMAL_RUBY1);
    else if (kind == NoticeData::kItemGift)
        receiveItems({reply["item_list"]}, RevealKey::NEW_ITEM_RUBY1);
}

void applyExchange(const Reply& reply)
{
    // The goods are told apart by a word inside the shop code, and "feed" is tested first. A code
    // with "feed" and a buy_amount of 300 adds 300 feed; a code with neither word adds nothing.
    const std::string code = reply["shop_code"].text();
    if (code.find("feed") != std::string::npos)
        DataMgr::getInstance().incUserFeed(reply["buy_amount"].amount(), true);
    else if (code.find("gold") != std::string::npos)
        DataMgr::getInstance().incUserGold(reply["buy_amount"].amount(), true, true);
    // The rubies are set to the total in the reply, whatever was bought.
    takeRubies(reply);
}

// Success and the refusal at the limit both come here with a different message. Both replies carry
// the rubies and the two slot levels, so a device that had outdated levels is corrected by the
// refusal as well.
void takeSlots(const Reply& reply, std::string_view message)
{
    showMessage(message);
    takeRubies(reply);
    DataMgr::getInstance().setSlotLevels(reply["animal_slot_lv"].integer(), reply["item_slot_lv"].integer());
    if (const auto& popup = views().popAnimalInfo)
        popup->afterUpgradeSlot();
}

// The buying sound belongs to success alone, so it is played here and not in takeSlots.
void applyExtension(const Reply& reply)
{
    playBuySound();
    takeSlots(reply, "extend_slot_succ");
}

void applyPowerups(const Reply& reply)
{
    playBuySound();
    takeRubies(reply);
    // The reply holds the new total, so it is assigned and the display is refreshed after it.
    DataMgr::getInstance().powerup = reply["powerup"].integer();
    updatePowerup();
    showMessage("succ_inapp");
}

} // namespace

void ConnectMgr::buyShopItem(std::string_view shopTab, int index)
{
    // An unknown tab or index gives null, and the call ends without a request. Just the code is
    // sent: the amount and the rubies come back in the reply.
    const ShopData* offer = ItemMgr::getInstance().getShopData(shopTab, index);
    if (!offer)
        return;
    link_->send({
        .flag = "buy_shop",
        .keys = {{"shop_code", offer->code}},
        .envelope = Envelope::Wallet,
        .onSuccess = applyExchange,
        .refusals = {{kRefused, kBackToTitle}, {kAccountRefused, wipeAccount}},
    });
}

// Unlike buyShopItem, this sends the price along. Here kRefused means too few rubies and is
// answered with a message, while buyShopItem returns to the title on the same code, so the two
// tables cannot be shared.
void ConnectMgr::drawItem(std::string_view shopTab, int index)
{
    const ShopData* offer = ItemMgr::getInstance().getShopData(shopTab, index);
    if (!offer)
        return;
    link_->send({
        .flag = "draw_item",
        .keys = {{"shop_code", offer->code}, {"price", offer->price}},
        .envelope = Envelope::Wallet,
        .onSuccess = applyDraw,
        .refusals = {{kRefused, refuseDrawForRubies},
                     {kHeartsShort, refuseDrawForHearts},
                     {kAccountRefused, wipeAccount}},
    });
}

// The string sent as draw_type is the one that applyGift compares with the reply. A kind other
// than Animal is sent as an item gift.
void ConnectMgr::drawSpItem(GiftKind kind)
{
    link_->send({
        .flag = "draw_sp_item",
        .keys = {{"draw_type", kind == GiftKind::Animal ? NoticeData::kAnimalGift : NoticeData::kItemGift}},
        .onSuccess = applyGift,
        .refusals = {{kAccountRefused, wipeAccount}},
        .otherwise = kBackToTitle,
    });
}

// The slotKind is passed on as it stands. Whichever kind was extended, the reply brings the levels
// of both the animal and the item slots.
void ConnectMgr::extendSlot(std::string_view slotKind)
{
    link_->send({
        .flag = "extend_slot",
        .keys = {{"info_type", slotKind}},
        .onSuccess = applyExtension,
        .refusals = {{kSlotsAtLimit, [](const Reply& reply) { takeSlots(reply, "not_extend_slot"); }},
                     {kRubiesShort, reportRubyShortage},
                     {kAccountRefused, wipeAccount}},
    });
}

// A pack other than Power3 is sent as "power10", so a third pack would need its own case here.
void ConnectMgr::buyPowerup(PowerPack pack)
{
    link_->send({
        .flag = "buy_powerup",
        .keys = {{"buy_type", pack == PowerPack::Power3 ? "power3" : "power10"}},
        .onSuccess = applyPowerups,
        .refusals = {{kRubiesShort, reportRubyShortage}},
        .otherwise = kBackToTitle,
    });
}

} // namespace mirrowen
