// Feeding, selling, housing and evolving animals.
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/KindCode.h"
#include "game/gameManager/tables/TownRules.h"
#include "server/Team.h"
#include "server/Town.h"
#include "server/actions/Actions.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

// Climbs from the stored level to the first one at which the animal can no longer eat. If it
// cannot eat now, the result is its present level, and only evolveAnimal takes it further.
int levelReachableByFeeding(const Animal& animal)
{
    int lv = animal.lv;
    while (AnimalRules::canEat(gradeOf(animal), lv))
        ++lv;
    return lv;
}

void requireRoom(const Call& call, const Plot& cage, const Animal& newcomer)
{
    require(isCage(cage) && cage.area == kindCode::area(newcomer.code));
    // The newcomer itself is left out, so moving it into the cage it already lives in works even
    // when that cage is full: with room for 2 and one other animal inside, 1 < 2 passes.
    const auto others = std::ranges::count_if(call.allOwn<Animal>(), [&](const Animal& animal) {
        return animal.cage == cage.id && animal.id != newcomer.id;
    });
    require(others < TownRules::getMaxFarmAnimalCnt(cage.lv));
}

void useUpMaterial(const Call& call, int id, const Animal& target)
{
    const auto material = call.own<Animal>(id);
    // The target may not be its own material, or it would be removed and then saved again.
    require(material.id != target.id && material.lv == target.lv && gradeOf(material) == gradeOf(target));
    call.store.remove(material);
}

} // namespace

Json saveLevel(Call& call)
{
    auto animal = call.own<Animal>(call.request.integer("idx"));
    // The upper bound starts from the stored level, so a report cannot skip an evolution.
    const int lv = call.request.object("animal_data").integer("lv", 1, levelReachableByFeeding(animal));
    // If level 7 is stored and a late report says 5, it stays at 7.
    animal.lv = std::max(animal.lv, lv); // saves overtake each other
    call.store.save(animal);
    return Json::object();
}

Json sellAnimal(Call& call)
{
    const auto animal = call.own<Animal>(call.request.integer("idx"));
    // Checked before the removal, so that a player always keeps one animal.
    require(call.allOwn<Animal>().size() > 1);
    call.store.remove(animal);
    const std::int64_t price = AnimalRules::getSellAnimalPrice(animal.lv);
    call.player.gold += price;
    return {{"sellgold", price}};
}

Json moveAnimal(Call& call)
{
    auto animal = call.own<Animal>(call.request.integer("idx"));
    animal.cage = call.request.integer("farm_idx");
    // Taking an animal out, with kNone as its cage, needs no plot and no room.
    if (animal.cage != kNone)
        requireRoom(call, call.ownOpenPlot(animal.cage), animal);
    call.store.save(animal);
    return {{"idx", animal.id}, {"farm_idx", animal.cage}, {"dir", animal.cage == kNone ? "out" : "in"}};
}

Json evolveAnimal(Call& call)
{
    auto animal = call.own<Animal>(call.request.integer("targetIdx"));
    const int grade = gradeOf(animal);
    require(AnimalRules::isEvolLevel(grade, animal.lv));

    const int material = call.request.integer("addIdx");
    // Without a material animal the price is in rubies; with one it is in gold. The request's
    // price type must agree.
    const bool withRubies = material == kNone;
    const int priceType = call.request.integer("priceType");
    require(priceType == (withRubies ? Const::PRICE_RUBY : Const::PRICE_GOLD));
    const std::int64_t price =
        withRubies ? AnimalRules::getLvEvolRubyPrice(grade, animal.lv) : AnimalRules::getLvEvolPrice(grade, animal.lv);
    if (withRubies) {
        call.payRubies(price);
    } else {
        useUpMaterial(call, material, animal);
        call.payGold(price);
    }

    // The grade and price above were read at the old level, so the step comes after payment.
    ++animal.lv;
    call.store.save(animal);
    return {{"targetIdx", animal.id},
            {"addIdx", material},
            {"priceType", priceType},
            {"price", price},
            {"ruby", call.player.rubies}};
}

} // namespace mirrowen::server
