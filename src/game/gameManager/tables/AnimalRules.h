// The arithmetic of one animal: tiers, stats, the cost of a bite, evolution gates and prices, gold and sale price.
// A grade or level outside its table counts as the nearest one inside.
#pragma once

#include "game/gameManager/tables/Stats.h"

#include <cstdint>
#include <string_view>

namespace mirrowen {

// Where feeding as far as the next evolution gate would leave an animal.
struct FeedPlan {
    int lv = 0;
    std::int64_t feed = 0; // the whole cost; 0 when not one bite is possible
    int exp = 0;           // bites within that level

    bool operator==(const FeedPlan&) const = default;
};

struct AnimalRules {
    static constexpr int kTierLevels = 10;
    static constexpr int kLastBabyLevel = 10;

    static int getGradeFrame(std::string_view gradeLetter);
    static int maxLevel(int gradeNum);

    // The level tier: 0 up to level 10, 1 up to 20, and so on to 7.
    static int getStarFrame(int lv);

    // Stages of the collection book that a kind has reached with that highest level.
    static int collectionStages(int maxLv);

    // All 0 for a code that the catalogue lacks.
    static Stats getAnimalStatForLv(std::string_view code, int lv);
    static Stats getAnimalLvupStatus(std::string_view code, int lv, int gradeNum);

    static std::int64_t getLvFeedNum(int gradeNum, int lv);
    static FeedPlan planFeeding(int gradeNum, int lv, int exp, std::int64_t feedHeld);

    // At a gate an animal cannot eat, only evolve. At its maximum level it can do neither.
    static bool isEvolLevel(int gradeNum, int lv);
    static bool canEat(int gradeNum, int lv);

    static std::int64_t getLvEvolPrice(int gradeNum, int lv);
    static std::int64_t getLvEvolRubyPrice(int gradeNum, int lv);
    static std::int64_t getSellAnimalPrice(int lv);

    // The most gold that an animal holds, and what it has made of that after some seconds.
    static std::int64_t goldCap(int lv, int bonusPercent);
    static std::int64_t goldMade(int lv, int bonusPercent, std::int64_t seconds);
    static std::int64_t goldPeriod(int lv);

    // The code itself if the catalogue has it, else a kind of the same grade that can stand in for it.
    static std::string_view chkEnableAnimal(std::string_view code);
};

} // namespace mirrowen
