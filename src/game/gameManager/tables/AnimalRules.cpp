/*
 * Works out an animal's stats, feeding costs, evolution prices and gold from its grade and level,
 * without keeping any state. Most answers come from tables with a row for each grade and a column
 * for each tier, where getStarFrame turns a level into the column. Grades and levels are brought
 * into range before they index a table. Feeding is planned bite by bite and stops where canEat
 * does, at an evolution gate or at the grade's maximum level.
 */
#include "game/gameManager/tables/AnimalRules.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/TownRules.h"

#include <algorithm>
#include <cmath>

namespace mirrowen {
namespace {

// The last grade's maximum serves as the top level of all and so sets the width of the tables: 80
// levels in tiers of 10 make 8 columns.
constexpr int kTopLevel = InGameConst::ANIMAL_MAX_LEVEL.back();
constexpr int kTiers = kTopLevel / AnimalRules::kTierLevels;
constexpr std::int64_t kSellPricePerLevel = 100;

// A row for each grade, C to S, and a column for each tier that the grade is fed or evolved in.
using TierTable = std::array<std::array<std::int64_t, kTiers>, 4>;

// clang-format off
constexpr TierTable GRADE_FIRST_FEED{{
    {15, 152, 496, 1088, 2016, 3456,  5760},
    {15, 190, 620, 1360, 2520, 4320,  7200},
    {18, 228, 744, 1632, 3024, 5184,  8640},
    {22, 285, 930, 2040, 3780, 6480, 10800, 18750},
}};

// What each level after a tier's first adds to the price of a bite. The lower grades list fewer
// tiers, and their remaining columns are 0.
constexpr TierTable GRADE_UP_FEED{{
    {12, 32,  56,  88, 136, 216, 360},
    {15, 40,  70, 110, 170, 270, 450},
    {18, 48,  84, 132, 204, 324, 540},
    {22, 60, 105, 165, 255, 405, 675, 1125},
}};

// The column is the tier being left: a grade C animal at level 10 is in tier 0 and pays 600. The
// last tier leads nowhere, so its column stays 0.
constexpr TierTable ANIMAL_EVOL_PRICE{{
    { 600, 1200,  2400,  4800,  9600,  19200},
    {1200, 2400,  4800,  9600, 19200,  38400},
    {2400, 4800,  9600, 19200, 38400,  76800},
    {4800, 9600, 19200, 38400, 76800, 153600, 307200},
}};

constexpr TierTable ANIMAL_EVOL_RUBY_PRICE{{
    { 10,  20,   35,   50,   75,   110},
    { 20,  40,   70,  100,  150,   220},
    {100, 200,  400,  600,  900,  1200},
    {200, 500, 1200, 2500, 5000, 10000, 16000},
}};
// clang-format on

constexpr std::array<std::string_view, 4> kStandByKinds{"ACH02", "ABH03", "AAW01", "ASL01"};

int knownGrade(int gradeNum)
{
    return std::clamp(gradeNum, Const::GRADE_NUM_C, Const::GRADE_NUM_S);
}

// Level 0 is kept and not raised to 1, so the gold tables are read at their entry 0 for it.
int knownLevel(int lv)
{
    return std::clamp(lv, 0, kTopLevel);
}

std::int64_t entry(const TierTable& table, int gradeNum, int lv)
{
    return table[knownGrade(gradeNum)][AnimalRules::getStarFrame(lv)];
}

// Summed level by level and not in closed form: the rounding of this very sum is what other players are shown.
int grownStat(int base, double perLevel, double perTier, int lv)
{
    // With base 10, 1.5 for each level and 0.5 for each tier, level 12 gives 10 + 9 × 1.5 + 2 × 2
    // = 27.5, rounded up to 28. Levels 0 and 1 give the base alone.
    double stat = base;
    for (int reached = 2; reached <= knownLevel(lv); ++reached)
        stat += perLevel + perTier * AnimalRules::getStarFrame(reached);
    return static_cast<int>(std::ceil(stat));
}

} // namespace

int AnimalRules::getGradeFrame(std::string_view gradeLetter)
{
    return kindCode::gradeNum(gradeLetter);
}

int AnimalRules::maxLevel(int gradeNum)
{
    return InGameConst::ANIMAL_MAX_LEVEL[knownGrade(gradeNum)];
}

int AnimalRules::getStarFrame(int lv)
{
    // One is taken off first so that a gate level still belongs to the tier it completes: 10 gives
    // 0 and 11 gives 1.
    return (std::clamp(lv, 1, kTopLevel) - 1) / kTierLevels;
}

int AnimalRules::collectionStages(int maxLv)
{
    // A highest level of 0 has reached no stage; 1 to 10 give one stage and 11 gives two.
    return maxLv > 0 ? getStarFrame(maxLv) + 1 : 0;
}

Stats AnimalRules::getAnimalStatForLv(std::string_view code, int lv)
{
    const auto* kind = findAnimalKind(code);
    if (!kind)
        return {};
    return {grownStat(kind->base.power, kind->perLevel.power, kind->perTier.power, lv),
            grownStat(kind->base.energy, kind->perLevel.energy, kind->perTier.energy, lv),
            grownStat(kind->base.speed, kind->perLevel.speed, kind->perTier.speed, lv)};
}

// The difference of two rounded totals, so that the gain shown always matches the step between the
// stats shown. At the maximum level there is no next level and the gain is 0.
Stats AnimalRules::getAnimalLvupStatus(std::string_view code, int lv, int gradeNum)
{
    if (lv >= maxLevel(gradeNum))
        return {};
    return getAnimalStatForLv(code, lv + 1) - getAnimalStatForLv(code, lv);
}

std::int64_t AnimalRules::getLvFeedNum(int gradeNum, int lv)
{
    lv = std::clamp(lv, 1, maxLevel(gradeNum));
    // At grade C and level 13 a bite costs 152 + 32 × 2 = 216: the tier's first price, and two
    // steps for the two levels since 11.
    return entry(GRADE_FIRST_FEED, gradeNum, lv) + entry(GRADE_UP_FEED, gradeNum, lv) * ((lv - 1) % kTierLevels);
}

FeedPlan AnimalRules::planFeeding(int gradeNum, int lv, int exp, std::int64_t feedHeld)
{
    FeedPlan plan{.lv = lv, .exp = exp};
    // The price is asked anew for each bite because it rises with the level. At grade C and level
    // 1 a bite costs 15, so 40 feed buys two bites if they do not complete the level; a third
    // would bring the cost to 45.
    while (canEat(gradeNum, plan.lv) && plan.feed + getLvFeedNum(gradeNum, plan.lv) <= feedHeld) {
        plan.feed += getLvFeedNum(gradeNum, plan.lv);
        if (++plan.exp >= InGameConst::FEED_MAX_EAT) {
            // A full count of bites becomes a level, and counting starts again at 0.
            plan.exp = 0;
            ++plan.lv;
        }
    }
    return plan;
}

bool AnimalRules::isEvolLevel(int gradeNum, int lv)
{
    // Level 0 has to be excluded because it also divides by ten. The maximum level is no gate, as
    // nothing follows it.
    return lv > 0 && lv % kTierLevels == 0 && lv < maxLevel(gradeNum);
}

bool AnimalRules::canEat(int gradeNum, int lv)
{
    return lv < maxLevel(gradeNum) && !isEvolLevel(gradeNum, lv);
}

std::int64_t AnimalRules::getLvEvolPrice(int gradeNum, int lv)
{
    // The price is the same throughout a tier, and nothing here checks that the level is a gate;
    // isEvolLevel answers that.
    return entry(ANIMAL_EVOL_PRICE, gradeNum, lv);
}

std::int64_t AnimalRules::getLvEvolRubyPrice(int gradeNum, int lv)
{
    return entry(ANIMAL_EVOL_RUBY_PRICE, gradeNum, lv);
}

std::int64_t AnimalRules::getSellAnimalPrice(int lv)
{
    return lv * kSellPricePerLevel;
}

std::int64_t AnimalRules::goldCap(int lv, int bonusPercent)
{
    return TownRules::withBonus(InGameConst::GOLD_MAKE_MAX[knownLevel(lv)], bonusPercent);
}

std::int64_t AnimalRules::goldMade(int lv, int bonusPercent, std::int64_t seconds)
{
    const auto period = goldPeriod(lv);
    // Multiplying before dividing keeps the fraction: a cap of 100 and a period of 60 give 50
    // after 30 seconds, where dividing first would give 0. Time beyond the period adds nothing,
    // negative time counts as 0, and a period of 0 makes no gold instead of dividing by zero.
    return period > 0 ? goldCap(lv, bonusPercent) * std::clamp<std::int64_t>(seconds, 0, period) / period : 0;
}

std::int64_t AnimalRules::goldPeriod(int lv)
{
    return InGameConst::GOLD_MAKE_TIME[knownLevel(lv)];
}

std::string_view AnimalRules::chkEnableAnimal(std::string_view code)
{
    const auto* kind = findAnimalKind(code);
    return kind ? kind->code : kStandByKinds[getGradeFrame(kindCode::grade(code))];
}

} // namespace mirrowen
