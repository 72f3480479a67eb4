// Town levels and what they open, and the prices of upgrading mills and decorations.
// A level outside its table counts as the nearest one inside; a step that cannot be bought costs 0.
#pragma once

#include <array>
#include <cstdint>

namespace mirrowen {

struct TownRules {
    static constexpr int TOWN_MAX_LEVEL = 30;

    // Entry L is the experience that ends level L. The last one is also the most that is ever kept.
    static constexpr std::array<std::int64_t, TOWN_MAX_LEVEL + 1> TOWN_NEED_EXP{
        0,       10,      50,      150,     350,     850,     1850,    3850,    8850,   18850,  33850,
        53850,   83850,   123850,  173850,  233850,  303850,  388850,  488850,  608850, 748850, 908850,
        1088850, 1288850, 1508850, 1758850, 2038850, 2348850, 2688850, 3058850, 3458850};

    // The highest open plot order number at each town level.
    static constexpr std::array<int, TOWN_MAX_LEVEL + 1> TOWN_EX{8,  8,  8,  9,  10, 11, 12, 13, 13, 14, 15,
                                                                 16, 17, 18, 19, 20, 21, 22, 23, 24, 24, 24,
                                                                 24, 24, 24, 24, 24, 24, 24, 24, 24};

    // The three levels that bring something other than a plot.
    static constexpr int TOWN_EX_CONTEST = 2;
    static constexpr int TOWN_EX_FEED = 8;
    static constexpr int TOWN_EX_RUBY = 20;

    static constexpr int FARM_UPG_MAX = 20;
    static constexpr int FARM_MIN_ANIMAL_CNT = 3;
    static constexpr int FARM_MAX_ANIMAL_NUM = 6;
    static constexpr int DECO_UPG_MAX = 10;
    static constexpr int FEED_UPG_MAX = 10;
    static constexpr int kRubyDecoTopLevel = 2; // reached at TOWN_EX_RUBY, never bought

    // Gold to raise a mill from the level given as index.
    static constexpr std::array<std::int64_t, FEED_UPG_MAX + 1> FEED_UPG_PRICE{
        0, 2000, 7000, 16000, 30000, 60000, 130000, 240000, 400000, 650000, 0};

    static std::int64_t capTownExp(std::int64_t exp);
    static int getTownLvForExp(std::int64_t exp);
    static int getTownExNum(int townLv);

    // The town level's own share of the production bonuses, in percent.
    static int levelGoldBonus(int townLv);
    static int levelFeedBonus(int townLv);
    static constexpr bool bringsGoldBonus(int townLv) { return townLv % 2 == 1; } // above TOWN_EX_RUBY; or else feed

    // An amount raised by a percent bonus, rounded down.
    static std::int64_t withBonus(std::int64_t amount, int percent);

    static int getMaxFarmAnimalCnt(int cageLv);
    static std::int64_t getDecoUpgPrice(int kind, int lv);
};

} // namespace mirrowen
