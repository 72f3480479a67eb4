// What screens and popups hand to ConnectMgr, and what it hands back to them, where that is more than a number.
#pragma once

#include "game/gameManager/tables/ItemRules.h"
#include "game/gameManager/tables/Stats.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mirrowen {

enum class TownPurchase { Buy, Upgrade };
enum class CageMove { In, Out };
enum class GiftKind { Animal, Item };
enum class PowerPack { Power3, Power10 };
enum class VideoNetwork { Unity, AdMob, Vungle };
enum class VideoReward { Ruby, Gold, Feed, Heart, Power };

// What follows a list of random players.
enum class NextAct { None, GoFri };

struct ItemUpgrade {
    int itemIdx = 0;
    ItemProgress progress;
    Stats stats;
    std::vector<int> materialIdxs;
};

// What a finished match earned.
struct ContestReport {
    int score = 0;
    std::int64_t gold = 0;
    std::int64_t ruby = 0;
    int usepower = 0;
    int point = 0;
    int exp = 0;
};

// Each animal is "cpu" or empty for a computer's, else kind, level, item, power, energy and speed joined by "|".
struct ContestOpponent {
    std::string nick;
    std::string user_thumb;
    std::array<std::string, 3> animals;
};

struct ContestStanding {
    struct Neighbour {
        std::string custno;
        std::string nick;
        std::string user_thumb;
        int score = 0;
    };

    int nowrank = 0; // before the match
    int afterrank = 0;
    int afterpoint = 0;
    std::vector<Neighbour> updown; // around the new place, the player among them
};

// The amounts that a park walk or a share event lists in its message.
struct RewardSummary {
    std::int64_t gold = 0;
    std::int64_t feed = 0;
    std::int64_t exp = 0;
    std::int64_t ruby = 0;
    int p = 0;  // power-ups
    int a1 = 0; // draw coupons: animal and item, tiers 1 and 2
    int a2 = 0;
    int i1 = 0;
    int i2 = 0;
};

// One game on the cross-promotion banner.
struct HouseAd {
    std::string code;
    std::string url;
    std::string img;
    std::string title;
    std::string title_e;
    double score = 0;
};

// One game among the exit dialog's icons.
struct ExitIcon {
    std::string thumbnail;
    std::string code;
    std::string url;
};

struct AdSettings {
    double full_banner_prob = 0;
    double full_banner_prob2 = 0;
    int video_unity = 0; // priorities; 0 switches a network off
    int video_admob = 0;
    int video_vungle = 0;
    std::vector<ExitIcon> exit_house;
};

} // namespace mirrowen
