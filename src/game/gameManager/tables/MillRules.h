// What a feed mill makes at each level, how long a batch takes and what the next one costs.
#pragma once

#include <array>
#include <cstdint>

namespace mirrowen {

struct MillRules {
    static constexpr int FEED_TOWN_NUM = 2;
    static constexpr int FEED_CHARGE_MAX_GRADE = 6; // the most batch times that can be queued

    // By mill level, 1 to 10.
    static constexpr std::array<std::int64_t, 11> FEED_CHARGE_AMOUNT{0,     5700,  9800,  14560, 20700, 25200,
                                                                     31800, 39150, 46500, 56100, 65700};
    static constexpr std::array<std::int64_t, 11> FEED_CHARGE_TIME{0,    300,  500,  700,  900, 1050,
                                                                   1200, 1350, 1500, 1650, 1800};

    // Gold for the next batch, by mill level and by batch times already queued.
    // clang-format off
    static constexpr std::array<std::array<std::int64_t, FEED_CHARGE_MAX_GRADE + 1>, 11> FEED_CHARGE_PRICE{{
        {},
        { 120,  160,  200,  240,  280,  320, 0},
        { 220,  300,  380,  460,  540,  620, 0},
        { 320,  440,  560,  680,  800,  920, 0},
        { 420,  580,  740,  900, 1060, 1220, 0},
        { 540,  780, 1020, 1260, 1500, 1740, 0},
        { 660,  980, 1300, 1620, 1940, 2260, 0},
        { 810, 1290, 1770, 2250, 2730, 3210, 0},
        { 960, 1600, 2240, 2880, 3520, 4160, 0},
        {1140, 2100, 3060, 4020, 4980, 5940, 0},
        {1320, 2600, 3880, 5160, 6440, 7720, 0},
    }};
    // clang-format on
};

} // namespace mirrowen
