// Every number that is the server's to choose: starting amounts, draw odds, item stats and rewards.
// Prices and ladders are not here: they are the game's own tables. Set so that a first hour moves briskly.
#pragma once

#include <array>
#include <cstdint>

namespace mirrowen::server::tuning {

struct Range {
    int low;
    int high; // included
};

// What a player holds when the tutorial ends.
inline constexpr int kStartGold = 10'000;
inline constexpr int kStartFeed = 20'000;
inline constexpr int kStartRubies = 100;
inline constexpr int kStartPowerUps = 3;
inline constexpr int kStartCoupons = 2; // for Normal draws, of animals and of items each

// clang-format off

// Percent chance of each grade, for the Normal, Premium and Platinum draw.
using GradeOdds = std::array<int, 6>;
inline constexpr std::array<GradeOdds, 3> kAnimalOdds{{
    // C   B   A   S
    {80, 20,  0,  0},
    {40, 45, 15,  0},
    { 0, 52, 38, 10},
}};
inline constexpr std::array<GradeOdds, 3> kItemOdds{{
    // C   B   A   S  SS SSS
    {60, 28, 10,  2,  0,  0},
    { 0, 54, 32, 11,  3,  0},
    { 0,  0, 52, 33, 11,  4},
}};

// Each of a new item's three stats, by grade. A computer opponent's item is worth 26.
inline constexpr std::array<Range, 6> kItemStats{{{6, 16}, {16, 28}, {28, 42}, {42, 60}, {60, 84}, {84, 120}}};

struct WalkReward {
    Range goldPercent; // of the price of the walk
    Range feedPercent;
    int expPerLevel;
    Range rubies;
    double rubyChance;
    double powerUpChance;
    double normalCouponChance; // rolled once for animals and once for items
    double premiumCouponChance;
};
inline constexpr std::array<WalkReward, 3> kWalkRewards{{
    {{150,  250}, { 200,  400}, 1, {1, 2}, 0.10, 0.05, 0.03, 0.00}, // street
    {{300,  500}, { 500,  900}, 3, {2, 4}, 0.25, 0.12, 0.08, 0.02}, // park
    {{600, 1000}, {1200, 2000}, 8, {3, 8}, 0.50, 0.30, 0.20, 0.06}, // beach
}};

struct AttendanceDay {
    int rubies;
    int gold;
    int feed;
    std::array<int, 3> animalCoupons; // Normal, Premium, Platinum
};
inline constexpr std::array<AttendanceDay, 7> kAttendance{{
    {10,    0,    0, {}},
    {10, 3000,    0, {}},
    {15,    0,    0, {1, 0, 0}},
    {15,    0, 8000, {}},
    {20,    0,    0, {0, 1, 0}},
    {20, 8000, 8000, {}},
    {40,    0,    0, {0, 0, 1}},
}};
// clang-format on
inline constexpr int kAttendanceEventFactor = 2; // on the rubies

inline constexpr Range kVideoRubies{5, 10};
inline constexpr int kVideoPowerUps = 1;
inline constexpr int kVideoHearts = 3;
inline constexpr int kShareRubies = 20;

// The most that an honest game can report. The first two lie just above the event angel's best offers.
inline constexpr int kMaxVideoGold = 78'000;
inline constexpr int kMaxVideoFeed = 195'000;
inline constexpr int kMaxGoldPickedUp = 20'000; // in one contest
inline constexpr int kMaxRubiesPickedUp = 4;

// The game's copy of the clock drops fractions of a second, so a wait may end there slightly early.
inline constexpr int kClockSlackSeconds = 2;

inline constexpr int kOpponentLevelSpread = 5;
inline constexpr int kNeighbourCollectsHeartSeconds = 1800;
inline constexpr int kTransferCodeSeconds = 7 * 24 * 3600;

} // namespace mirrowen::server::tuning
