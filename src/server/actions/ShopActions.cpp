// Draws, gifts, and what rubies buy: packs, slots and power-ups.
#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/ShopCatalogue.h"
#include "game/main/Const.h"
#include "game/util/TextParse.h"
#include "server/Config.h"
#include "server/Lottery.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

// The position here is also the index into POWERUP_SHOP_PRICE and POWERUP_SHOP_NUM, so the three
// must keep the same order.
constexpr std::array<std::string_view, 2> kPowerUpPacks{"power3", "power10"};

enum class Prize { Animal, Item };

const ShopData& requestedOffer(const Call& call)
{
    // The request names only the code. Price, amount and tier come from the catalogue's entry, and
    // an unknown code is refused.
    const ShopData* offer = ShopCatalogue::findOffer(call.request.text("shop_code"));
    require(offer != nullptr);
    return *offer;
}

// An offer's code spells what it draws and from which tier: "animal_g2_5", "heart_i_r1". A pack draws nothing.
std::optional<Prize> prizeOf(const ShopData& offer)
{
    if (offer.code.starts_with("animal_") || offer.code.starts_with("heart_a_"))
        return Prize::Animal;
    if (offer.code.starts_with("item_") || offer.code.starts_with("heart_i_"))
        return Prize::Item;
    return std::nullopt;
}

DrawTier tierOf(const ShopData& offer)
{
    // "heart_i_r1" is platinum and "animal_g2_5" premium. A code with neither mark falls through
    // to normal.
    if (offer.code.find("_r1") != std::string_view::npos)
        return kPlatinum;
    return offer.code.find("_g2") != std::string_view::npos ? kPremium : kNormal;
}

std::int64_t freeDrawWait(const Call& call, const ShopData& offer)
{
    // For an offer paid with time, the price is the wait itself. An event can shorten it but never
    // lengthen it: with a price of 1000, event data of "300" gives 300, and "2000" still gives
    // 1000.
    const Notice* event = call.config.runningNotice(Notice::kFreeDrawEvent, call.now);
    return event ? std::min(offer.price, parseInt64(event->data)) : offer.price;
}

// Returns the gold that was taken.
std::int64_t payForDraw(Call& call, const ShopData& offer, Player::Draws& draws)
{
    int& coupons = draws.coupons[tierOf(offer)];
    // The order of the cases matters. Time and heart offers are settled first, so they never use
    // up a coupon. A coupon then goes before rubies or gold, but only for an offer of a single
    // draw.
    if (offer.priceType == Const::PRICE_TIME) {
        require(call.hasCome(draws.lastFree + freeDrawWait(call, offer)));
        // The next wait runs from this draw and not from when it fell due, so free draws do not
        // pile up while the player is away.
        draws.lastFree = call.now;
    } else if (offer.priceType == Const::PRICE_HEART) {
        // The check comes before the subtraction, so hearts cannot go below zero and the price is
        // known to fit the int it is cast to.
        require(call.player.hearts >= offer.price, errors::kLacksHearts);
        call.player.hearts -= static_cast<int>(offer.price);
    } else if (offer.value == 1 && coupons > 0) {
        --coupons;
    } else if (offer.priceType == Const::PRICE_RUBY) {
        call.payRubies(offer.price, errors::kDrawLacksRubies);
    } else {
        call.payGold(offer.price);
        return offer.price;
    }
    return 0;
}

Json winAnimal(Call& call, DrawTier tier)
{
    // The room is checked again for each animal, so an offer of several draws needs a free slot
    // for every one of them.
    require(std::ssize(call.allOwn<Animal>()) < InGameConst::slotCapacity(call.player.animalSlotLv));
    Animal animal = drawAnimal(call.random, tier);
    // drawAnimal gets only the generator and the tier, so the owner and the time of birth have to
    // be filled in before the save.
    animal.owner = call.player.id;
    animal.born = call.now;
    call.store.save(animal);
    return newAnimalRow(animal);
}

Json winItem(Call& call, DrawTier tier)
{
    // Items have a slot level of their own, so a full stock of animals does not stop an item draw.
    require(std::ssize(call.allOwn<Item>()) < InGameConst::slotCapacity(call.player.itemSlotLv));
    Item item = drawItem(call.random, tier);
    item.owner = call.player.id;
    item.made = call.now;
    call.store.save(item);
    return itemRow(item);
}

Json win(Call& call, Prize prize, DrawTier tier)
{
    return prize == Prize::Animal ? winAnimal(call, tier) : winItem(call, tier);
}

} // namespace

Json buyPack(Call& call)
{
    const ShopData& offer = requestedOffer(call);
    // A draw offer must not get through here: its price would be taken in rubies whatever its
    // price type, and its number of draws added as gold.
    require(!prizeOf(offer));
    call.payRubies(offer.price, errors::kRefused);
    // A value of 100 with a bonus of 10 adds and reports 110. It goes to feed if the code starts
    // with "feed" and to gold otherwise, so a new kind of pack needs a case of its own.
    const std::int64_t amount = offer.value + offer.bonus;
    (offer.code.starts_with("feed") ? call.player.feed : call.player.gold) += amount;
    return {{"shop_code", offer.code}, {"buy_amount", amount}, {"ruby", call.player.rubies}};
}

Json draw(Call& call)
{
    const ShopData& offer = requestedOffer(call);
    const std::optional<Prize> prize = prizeOf(offer);
    require(prize.has_value());
    Player& player = call.player;
    // The price covers the whole offer, so it is paid once, before the loop. Animals and items
    // have separate coupons and separate free draw times, and the prize decides which set is used.
    const std::int64_t goldTaken =
        payForDraw(call, offer, prize == Prize::Animal ? player.animalDraws : player.itemDraws);
    Json rows = Json::array();
    for (int count = 0; count < offer.value; ++count)
        rows.push_back(win(call, *prize, tierOf(offer)));
    // The totals are read last, so they show what is left after the payment.
    return totalsWith(player, {{"shop_code", offer.code}, {"price", goldTaken}, {"item_list", rows}});
}

Json takeGift(Call& call)
{
    const std::string type = call.request.text("draw_type");
    // Finds the first running notice of this type whose gift the player has not taken yet. If two
    // such notices run at once, each call takes one of them.
    const auto offer = std::ranges::find_if(call.config.notices, [&](const Notice& notice) {
        const std::string name = giftName(notice);
        return notice.type == type && notice.runsAt(call.now) && !name.empty() &&
               !call.store.hasTakenGift(call.player.id, name);
    });
    require(offer != call.config.notices.end());
    call.store.takeGift(call.player.id, giftName(*offer));
    // giftName is empty for a notice of any other type, so a type that is not the animal gift must
    // be the item gift here.
    const Prize prize = type == Notice::kAnimalGift ? Prize::Animal : Prize::Item;
    // A gift is drawn from the platinum tier, and "item_list" holds the one row itself, where draw
    // sends an array.
    return {{"draw_type", type}, {"item_list", win(call, prize, kPlatinum)}};
}

Json extendSlots(Call& call)
{
    const std::string kind = call.request.text("info_type");
    require(kind == Const::INFO_ANIMAL || kind == Const::INFO_ITEM);
    // A reference, so that the increment below changes the player's own field.
    int& level = kind == Const::INFO_ANIMAL ? call.player.animalSlotLv : call.player.itemSlotLv;
    // This also keeps the index into the price table in range. The price is the one at the level
    // being left: a player at level 2 pays entry 2 and ends at level 3.
    require(level < InGameConst::kMaxSlotLevel, errors::kSlotsAtLimit);
    call.payRubies(InGameConst::UPGRADE_SLOT_PRICE[level]);
    ++level;
    return totals(call.player);
}

Json buyPowerUps(Call& call)
{
    // "power10" gives 1. An unknown type gives the list's size, 2, which the next line refuses
    // before it can index the tables.
    const std::size_t pack = std::ranges::find(kPowerUpPacks, call.request.text("buy_type")) - kPowerUpPacks.begin();
    require(pack < kPowerUpPacks.size());
    call.payRubies(InGameConst::POWERUP_SHOP_PRICE[pack]);
    call.player.powerUps += InGameConst::POWERUP_SHOP_NUM[pack];
    return totals(call.player);
}

} // namespace mirrowen::server
