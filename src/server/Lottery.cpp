/*
 * Draws a grade from the odds of a tier, then an animal or an item of that grade. The caller's
 * generator moves on with each draw, so the order of draws is part of the result.
 */
#include "server/Lottery.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/ItemRules.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace mirrowen::server {
namespace {

constexpr int kCertain = 100;

constexpr bool isComplete(const tuning::GradeOdds& odds)
{
    return std::accumulate(odds.begin(), odds.end(), 0) == kCertain;
}
// Odds adding up to less than 100 would let drawGrade() run past the end of the array.
static_assert(std::ranges::all_of(tuning::kAnimalOdds, isComplete));
static_assert(std::ranges::all_of(tuning::kItemOdds, isComplete));

// With odds of 70, 20 and 10, ticket 85 passes the first and becomes 15, which is below 20: grade
// 1.
int drawGrade(Random& random, const tuning::GradeOdds& odds)
{
    int grade = 0;
    for (int ticket = random.below(kCertain); ticket >= odds[grade]; ++grade)
        ticket -= odds[grade];
    return grade;
}

} // namespace

int roll(Random& random, tuning::Range range)
{
    // The 1 makes the upper end reachable: {1, 3} gives 1, 2 or 3.
    return range.low + random.below(range.high - range.low + 1);
}

Animal drawAnimal(Random& random, DrawTier tier)
{
    const int grade = drawGrade(random, tuning::kAnimalOdds[tier]);
    std::vector<std::string_view> codes;
    for (const AnimalKind& kind : animalKinds()) {
        if (kind.gradeNum == grade)
            codes.push_back(kind.code);
    }
    // Needs at least one animal kind for every grade that has a chance.
    return {.code = std::string(codes[random.below(static_cast<int>(codes.size()))])};
}

Item drawItem(Random& random, DrawTier tier)
{
    return itemOfGrade(random, drawGrade(random, tuning::kItemOdds[tier]));
}

Item itemOfGrade(Random& random, int grade)
{
    const tuning::Range stats = tuning::kItemStats[grade];
    // Braces evaluate from left to right, so reordering these fields would change what a seed
    // yields.
    return {.kind = roll(random, {1, ItemRules::kItemKindCount}),
            .grade = grade,
            .power = roll(random, stats),
            .energy = roll(random, stats),
            .speed = roll(random, stats)};
}

} // namespace mirrowen::server
