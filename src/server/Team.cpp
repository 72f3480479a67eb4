/*
 * Works out what animals and items are worth in a contest from stored records and the rule tables.
 * lineUpOf goes through a team in order, has contestantText look up each animal's item and add its
 * stats to the animal's own, and gathers the texts into one LineUp. Nothing is saved here.
 */
#include "server/Team.h"

#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/ItemRules.h"
#include "game/gameManager/tables/KindCode.h"
#include "server/store/Store.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mirrowen::server {
namespace {

std::string contestantText(Store& store, const Animal& animal)
{
    const std::optional<Item> item = store.find<Item>(animal.item);
    const Stats total = AnimalRules::getAnimalStatForLv(animal.code, animal.lv) + (item ? statsOf(*item) : Stats{});
    return fmt::format("{}|{}|{}|{}|{}|{}", animal.code, animal.lv, item ? item->kind : kNone, total.power,
                       total.energy, total.speed);
}

} // namespace

int gradeOf(const Animal& animal)
{
    return kindCode::gradeNum(kindCode::grade(animal.code));
}

Stats statsOf(const Item& item)
{
    return Stats{item.power, item.energy, item.speed} +
           Stats::all(ItemRules::getItemPlusStatForLv(item.grade, item.lv));
}

LineUp lineUpOf(Store& store, int contest, std::span<const Animal> team)
{
    const int size = static_cast<int>(team.size());
    // Both front() and the division below need at least one animal.
    if (size == 0)
        throw std::invalid_argument("a line-up needs at least one animal");
    LineUp lineUp{.owner = team.front().owner, .contest = contest};
    int levels = 0;
    for (int place = 0; place < size; ++place) {
        lineUp.animals[place] = contestantText(store, team[place]);
        levels += team[place].lv;
    }
    // The average level, rounded up: levels 10, 11 and 11 sum to 32, and (32 + 2) / 3 gives 11.
    lineUp.lv = (levels + size - 1) / size;
    return lineUp;
}

} // namespace mirrowen::server
