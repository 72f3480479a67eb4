// Wearing, selling and upgrading items.
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/ItemRules.h"
#include "server/Team.h"
#include "server/actions/Actions.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

// The link between the two is kept on the animal alone, so finding who wears an item means
// searching the player's animals for its id.
std::optional<Animal> wearerOf(const Item& item, const std::vector<Animal>& animals)
{
    const auto found = std::ranges::find(animals, item.id, &Animal::item);
    return found == animals.end() ? std::nullopt : std::optional(*found);
}

} // namespace

Json wearItem(Call& call)
{
    auto animal = call.own<Animal>(call.request.integer("animal_idx"));
    // kNone takes the item off. That skips the checks below, as there is no item to own and no
    // level to ask for.
    animal.item = call.request.integer("item_idx");
    int previousWearer = 0;
    if (animal.item != kNone) {
        require(animal.lv > AnimalRules::kLastBabyLevel);
        // own refuses an item that is not the player's before the search for its wearer.
        std::optional<Animal> wearer = wearerOf(call.own<Item>(animal.item), call.allOwn<Animal>());
        // An item has one wearer, so another animal loses it here. If the same animal already
        // wears it, nothing is taken off and same_aidx stays 0.
        if (wearer && wearer->id != animal.id) {
            wearer->item = kNone;
            call.store.save(*wearer);
            previousWearer = wearer->id;
        }
    }
    call.store.save(animal);
    return {{"animal_idx", animal.id}, {"item_idx", animal.item}, {"same_aidx", previousWearer}};
}

Json sellItem(Call& call)
{
    const auto item = call.own<Item>(call.request.integer("item_idx"));
    // Removing a worn item would leave its animal pointing at an id that is gone.
    require(!wearerOf(item, call.allOwn<Animal>()));
    call.store.remove(item);
    const std::int64_t price = ItemRules::ITEM_SELL_PRICE.at(item.grade);
    call.player.gold += price;
    return {{"item_idx", item.id}, {"sellgold", price}};
}

Json upgradeItem(Call& call)
{
    auto item = call.own<Item>(call.request.integer("item_idx"));
    const std::vector<int> materials = call.request.integers("mat_idx_arr");
    require(item.lv < ItemRules::ITEM_MAX_LEVEL && !materials.empty());

    // Read once before the loop, which removes items but changes no animal.
    const std::vector<Animal> animals = call.allOwn<Animal>();
    std::int64_t price = 0;
    int gainedExp = 0;
    for (const int id : materials) {
        const auto material = call.own<Item>(id); // one that is named twice is gone the second time
        // An item cannot be fed to itself, and a material may not be of a higher grade or be worn.
        require(id != item.id && material.grade <= item.grade && !wearerOf(material, animals));
        call.store.remove(material);
        price += ItemRules::ITEM_MAT_PRICE.at(material.grade);
        gainedExp += ItemRules::getMatExp(material.grade);
    }
    // The price is known only after the loop. If the gold falls short, the refusal also undoes the
    // removals made above.
    call.payGold(price);

    const ItemProgress progress = ItemRules::addItemExp(item.grade, {item.lv, item.exp}, gainedExp);
    item.lv = progress.lv;
    item.exp = progress.exp;
    call.store.save(item);
    // Worked out after the new level is set, so the reply shows the upgraded item.
    const Stats stats = statsOf(item);
    return {{"item_idx", item.id},   {"lv", item.lv},        {"exp", item.exp},          {"p_num", stats.power},
            {"e_num", stats.energy}, {"s_num", stats.speed}, {"mat_idx_arr", materials}, {"price", price}};
}

} // namespace mirrowen::server
