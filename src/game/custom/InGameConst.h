// The balance numbers that several parts of the game share, and the small rules that read them.
// Times are seconds of the server clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace mirrowen {

struct InGameConst {
    static constexpr int FEED_MAX_EAT = 5;                                // bites that make a level
    static constexpr std::array<int, 4> ANIMAL_MAX_LEVEL{70, 70, 70, 80}; // by grade number

    // By animal level, 0 to 80: the gold of one production period before the town's bonus, and that period.
    using LevelTable = std::array<std::int64_t, ANIMAL_MAX_LEVEL.back() + 1>;
    static const LevelTable GOLD_MAKE_MAX;
    static const LevelTable GOLD_MAKE_TIME;

    static constexpr std::int64_t GOLD_POO = 100;
    static constexpr std::array<std::int64_t, 8> GOLD_TO_COIN{20, 60, 200, 800, 1800, 3000, 5000, 99999999};

    static constexpr int SLOT_NUM_INIT = 15;
    static constexpr int SLOT_NUM_PLUS = 5;
    static constexpr int SLOT_NUM_MAX = 150;
    static constexpr int kMaxSlotLevel = (SLOT_NUM_MAX - SLOT_NUM_INIT) / SLOT_NUM_PLUS;

    // Rubies for the next extension, by current slot level.
    static constexpr std::array<std::int64_t, kMaxSlotLevel> UPGRADE_SLOT_PRICE{
        20,  40,  60,  80,  100, 150, 200, 200, 200, 200, 200, 200, 200, 200,
        200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200};

    static constexpr int MAX_FAV = 30;

    static constexpr std::array<int, 2> POWERUP_SHOP_NUM{2, 12};
    static constexpr std::array<std::int64_t, 2> POWERUP_SHOP_PRICE{20, 100};

    static constexpr std::int64_t CONTEST_ANIMAL_DELAY_TIME0 = 900;
    static constexpr std::int64_t CONTEST_ANIMAL_DELAY_TIME1 = 1800;
    static constexpr std::int64_t CONTEST_REMOVE_LIMIT_RUBY0 = 2;
    static constexpr std::int64_t CONTEST_REMOVE_LIMIT_RUBY1 = 5;
    static constexpr std::int64_t CONTEST_REMOVE_LIMIT_RUBY2 = 10;

    static constexpr std::array<std::int64_t, 3> PARK_WARK_TIME{180, 600, 1800}; // street, park, beach

    // The animal or item capacity at a slot level.
    static int slotCapacity(int slotLv);

    // Rubies for ending an animal's rest at once.
    static std::int64_t removeLimitPrice(std::int64_t secondsLeft);

    // The values of the coins in which a payout flies. They add up to it.
    static std::vector<std::int64_t> splitIntoCoins(std::int64_t gold);
};

} // namespace mirrowen
