// AnimalMgr: the list of animals, its orders, their gold, and computer opponents.
#include "game/gameManager/AnimalMgr.h"

#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ListSearch.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "platform/Device.h"

#include <tuple>

namespace mirrowen {
namespace {

constexpr int kTopAnimals = 10;

constexpr std::array kOpponentKinds{"ACH01", "ACH02", "ACH03", "ACL01", "ACL02", "ACL03", "ACW01", "ACW02", "ACS01"};
constexpr int kOpponentLevelSpread = 5;
constexpr int kOpponentStatBonus = 26; // for the item it wears

// The number is captured by value because the test is used after this function has returned.
auto inCage(int farmIdx)
{
    return [farmIdx](const AnimalData& animal) { return animal.farmIdx() == farmIdx; };
}

// Takes over what is kept on the device. Level, worn item and cage are not in the save and stay as
// the row gave them. A field added here must also be written by getLocalSaveArray().
void restore(AnimalData& animal, const AnimalSave& save)
{
    animal.setExp(save.exp);
    animal.goldT = save.goldT;
    animal.newF = save.newF;
    animal.favF = save.favF;
}

} // namespace

AnimalMgr::AnimalMgr() : catalogue_(ResourceMgr::initAnimal()) {}

void AnimalMgr::init()
{
    resetResource();
    animals_.clear();
    sprites_.clear();
}

// Returns null and adds nothing when the catalogue does not know the kind, so a row with a strange
// code is dropped.
AnimalPtr AnimalMgr::append(const AnimalRow& row)
{
    return findAnimalKind(row.code) ? animals_.emplace_back(std::make_shared<AnimalData>(row)) : nullptr;
}

void AnimalMgr::initMyAnimalData(const std::vector<AnimalRow>& rows)
{
    animals_.clear();
    sprites_.clear();
    for (const auto& row : rows)
        append(row);

    // The saves are matched by idx, so the rows must be in the list first. A save whose animal is
    // gone is passed over.
    for (const auto& save : SaveMgr::getInstance().loadAnimalLocal())
        if (const auto animal = getAnimalDataForIdx(save.idx))
            restore(*animal, save);
    // An animal without a save still has 0 here. Left so, the time since the start of the clock
    // would count as waiting, and chkFarmGold() would take the animal for full.
    for (const auto& animal : animals_)
        if (animal->goldT == 0)
            animal->goldT = BoardMgr::getInstance().getSvrTime();
}

// Adds one newly drawn animal. Its cage, worn item and rest time are not taken from the drawn row,
// and an unknown kind returns null before anything is saved.
AnimalPtr AnimalMgr::inputAnimalData(const AnimalRow& drawn)
{
    auto animal =
        append({.idx = drawn.idx, .code = drawn.code, .lv = drawn.lv, .exp = drawn.exp, .regtime = drawn.regtime});
    if (!animal)
        return nullptr;
    animal->newF = true;
    // The collection is written only if this animal changed it, but the mark of a new animal is
    // saved each time.
    if (raiseCollected(animal->code, animal->lv()))
        SaveMgr::getInstance().saveCollectdataLocal();
    SaveMgr::getInstance().saveNewItemLocal();
    return animal;
}

// Replaces the list with three fixed animals for the tutorial. The town's cages must be loaded
// before, because the level 10 animal goes into the first house; without one its cage number is 0.
void AnimalMgr::initTutoAnimalData()
{
    resetAnimalData();
    const auto house = firstOf(TownMgr::getInstance().getFarmExData(),
                               [](const TownData& cage) { return cage.area() == Const::AREA_HOUSE; });
    append({.idx = 0, .code = "ACH02", .lv = 10, .farm_idx = house ? house->idx : 0});
    append({.idx = 1, .code = "ACW02", .lv = 1});
    append({.idx = 2, .code = "ACH01", .lv = 1})->newF = true;
}

// Unlike inputAnimalData(), this keeps the cage of each row and saves once after the loop rather
// than for each animal. It adds to the list as it stands.
void AnimalMgr::inputTutoAnimalData(const std::vector<AnimalRow>& rows)
{
    for (const auto& row : rows) {
        const auto animal = append({.idx = row.idx,
                                    .code = row.code,
                                    .lv = row.lv,
                                    .exp = row.exp,
                                    .regtime = row.regtime,
                                    .farm_idx = row.farm_idx});
        if (animal) {
            animal->newF = true;
            raiseCollected(animal->code, animal->lv());
        }
    }
    collectLoaded_ = true; // these are all the animals that the account has ever had
    SaveMgr::getInstance().saveCollectdataLocal();
    SaveMgr::getInstance().saveNewItemLocal();
}

// Looks for the very object, not for an equal idx, so a copy removes nothing. The list may hold
// the last pointer to the animal, so a caller who needs it afterwards must keep an AnimalPtr.
void AnimalMgr::removeAnimalData(const AnimalData& animal)
{
    if (const auto found = std::ranges::find(animals_, &animal, &AnimalPtr::get); found != animals_.end())
        animals_.erase(found);
}

AnimalPtr AnimalMgr::getAnimalDataForIdx(int idx) const
{
    return withIdx(animals_, idx);
}

std::vector<AnimalSave> AnimalMgr::getLocalSaveArray() const
{
    std::vector<AnimalSave> saves;
    for (const auto& animal : animals_)
        saves.push_back({animal->idx, animal->exp(), animal->goldT, animal->newF, animal->favF});
    return saves;
}

AnimalList AnimalMgr::getFarmAnimalData(int farmIdx) const
{
    auto inmates = allOf(animals_, inCage(farmIdx));
    // This sorts the selection, and the manager's own list keeps its order.
    setOrder(inmates, Const::ORDER_LEVEL_DN);
    return inmates;
}

int AnimalMgr::getFarmAnimalCnt(int farmIdx) const
{
    return static_cast<int>(allOf(animals_, inCage(farmIdx)).size());
}

AnimalList AnimalMgr::getContestAnimalList() const
{
    return allOf(animals_, [](const AnimalData& animal) { return animal.lv() > kLastBabyLevel; });
}

// Writes the cages as text, such as "(3,12),(7,-1)" for animal 3 in cage 12 and animal 7 in
// storage. The comma depends on the text so far, so an unknown idx leaves no gap.
std::string AnimalMgr::getChangeData(const std::vector<int>& idxs) const
{
    std::string text;
    for (const int idx : idxs)
        if (const auto animal = getAnimalDataForIdx(idx))
            text += fmt::format("{}({},{})", text.empty() ? "" : ",", idx, animal->farmIdx());
    return text;
}

// A null item matches no animal, so the result is null, as it is for an item that nobody wears.
AnimalPtr AnimalMgr::chkEqpItemAnimal(const ItemPtr& item) const
{
    return firstOf(animals_, [&](const AnimalData& animal) { return item && animal.item_idx() == item->idx; });
}

// Sorts the given list in place and returns it; an order not named here leaves it as it was. Level
// ties are settled by grade and then by code.
AnimalList& AnimalMgr::setOrder(AnimalList& list, std::string_view order)
{
    const auto byLevel = [](const AnimalData& a) { return std::tuple(a.lv(), a.gradeNum, std::string_view(a.code)); };
    // The grade is negated so that the plain sort puts high grades first while codes and levels
    // still rise. ORDER_GRADE_UP turns all three round.
    const auto byGrade = [](const AnimalData& a) { return std::tuple(-a.gradeNum, std::string_view(a.code), a.lv()); };
    if (order == Const::ORDER_LEVEL_UP || order == Const::ORDER_LEVEL_DN)
        sortByKey(list, byLevel, order == Const::ORDER_LEVEL_DN);
    else if (order == Const::ORDER_GRADE_DN || order == Const::ORDER_GRADE_UP)
        sortByKey(list, byGrade, order == Const::ORDER_GRADE_UP);
    return list;
}

int AnimalMgr::getTopAvgLv()
{
    // This reorders the manager's own list, which is why the method is not const.
    setOrder(animals_, Const::ORDER_LEVEL_DN);
    const int count = std::min(getAnimalNum(), kTopAnimals);
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += animals_[i]->lv();
    // The average is rounded down: levels 12, 11 and 9 give 10. With no animals it is 0.
    return count > 0 ? sum / count : 0;
}

std::int64_t AnimalMgr::getAnimalMaxGold(int lv) const
{
    return goldCap(lv, TownMgr::getInstance().plusG());
}

// The caller passes the time, so that several animals can be reckoned at the same moment.
std::int64_t AnimalMgr::getAnimalGold(const AnimalData& animal, std::int64_t now) const
{
    return goldMade(animal.lv(), TownMgr::getInstance().plusG(), now - animal.goldT);
}

bool AnimalMgr::chkFarmGold(int farmIdx, std::int64_t now) const
{
    const auto inmates = allOf(animals_, inCage(farmIdx));
    const auto isFull = [now](const AnimalPtr& animal) { return now - animal->goldT >= goldPeriod(animal->lv()); };
    // Each animal is measured against the period of its own level, and one that is not full holds
    // back the whole cage. The test for an empty cage is needed because all_of is true of an empty
    // list.
    return !inmates.empty() && std::ranges::all_of(inmates, isFull);
}

// Collects the gold of a cage, including that of animals whose period is not yet full.
std::int64_t AnimalMgr::getFarmGold(int farmIdx)
{
    const auto now = BoardMgr::getInstance().getSvrTime();
    std::int64_t total = 0;
    for (const auto& animal : allOf(animals_, inCage(farmIdx))) {
        total += getAnimalGold(*animal, now);
        // Without the restart the same time would be paid again. The selection holds pointers, so
        // this changes the real animals.
        animal->goldT = now;
    }
    // The restarted timers go to disk, so the gold they paid must too.
    SaveMgr::getInstance().saveAnimalLoacal();
    DataMgr::getInstance().incUserGold(total, true, true);
    return total;
}

// Makes an opponent that is not added to the player's list.
AnimalPtr AnimalMgr::getRandAnimalData(int lv)
{
    const auto* code = kOpponentKinds[rng().below(kOpponentKinds.size())];
    // For level 20 this draws from 15 to 25. The lower end is then kept above the baby levels, and
    // the constructor limits the upper end by grade.
    const int drawnLv = lv - kOpponentLevelSpread + rng().below(2 * kOpponentLevelSpread + 1);
    auto opponent = std::make_shared<AnimalData>(AnimalRow{.code = code, .lv = std::max(drawnLv, kLastBabyLevel + 1)});
    // The bonus is added to stats() after that limit has been applied, so the totals fit the level
    // the opponent really has.
    opponent->setCpuStat(1 + rng().below(ItemRules::kItemKindCount),
                         opponent->stats() + Stats::all(kOpponentStatBonus));
    return opponent;
}

} // namespace mirrowen
