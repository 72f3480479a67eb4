// What the store keeps of a player, one struct for each table of Schema.cpp. columns() is in the table's order.
// An id of 0 means "not saved yet". Times are seconds since 1970.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace mirrowen::server {

inline constexpr int kNone = -1; // no item, or no cage

// Player numbers below this belong to the computer neighbours.
inline constexpr int kFirstPersonNumber = 100'001;

constexpr bool isNeighbour(int custno)
{
    return custno < kFirstPersonNumber;
}

// Indexes the coupons and the draw odds.
enum DrawTier { kNormal, kPremium, kPlatinum };

struct Player {
    static constexpr std::string_view kTable = "players";

    struct Draws {
        std::array<int, 3> coupons{};
        std::int64_t lastFree = 0;

        auto columns() { return std::tie(coupons[kNormal], coupons[kPremium], coupons[kPlatinum], lastFree); }
    };

    int id = 0; // the player number
    std::string nick;
    bool hasPhoto = false;
    bool inTutorial = true;
    bool wasReset = false; // and the device has not been told yet

    // The device owns these two. This is its last report, with the effects since then.
    std::int64_t gold = 0;
    std::int64_t feed = 0;
    // Handed to the device with its next game info.
    std::int64_t goldDue = 0;
    std::int64_t feedDue = 0;

    std::int64_t rubies = 0;
    int hearts = 0;
    int powerUps = 0;
    std::int64_t townExp = 0;
    int animalSlotLv = 0;
    int itemSlotLv = 0;
    Draws animalDraws;
    Draws itemDraws;
    std::int64_t lastRubyPayout = 0;
    std::int64_t lastRequest = 0;
    int daysAttended = 0;
    int lastAttendanceDay = 0;
    int lastShareDay = 0;
    std::array<std::string, 2> quests; // the progress text of each category

    auto columns()
    {
        return std::tuple_cat(std::tie(id, nick, hasPhoto, inTutorial, wasReset, gold, feed, goldDue, feedDue),
                              std::tie(rubies, hearts, powerUps, townExp, animalSlotLv, itemSlotLv),
                              animalDraws.columns(), itemDraws.columns(),
                              std::tie(lastRubyPayout, lastRequest, daysAttended, lastAttendanceDay, lastShareDay),
                              std::tie(quests[0], quests[1]));
    }
};

struct Plot {
    static constexpr std::string_view kTable = "plots";

    int id = 0;
    int owner = 0;
    int order = 0;    // decides at which town level it opens
    std::string kind; // one of Const::TOWN_*
    int number = 0;   // among the plots of its kind
    int lv = 0;
    int x = 0;
    int y = 0;
    std::string area;
    int heartFrom = 0; // the player whose heart waits here, or 0
    std::int64_t heartTime = 0;

    auto columns() { return std::tie(id, owner, order, kind, number, lv, x, y, area, heartFrom, heartTime); }
};

struct Animal {
    static constexpr std::string_view kTable = "animals";

    int id = 0;
    int owner = 0;
    std::string code;
    int lv = 1;
    int cage = kNone;
    int item = kNone;
    std::int64_t busyUntil = 0;
    std::int64_t born = 0;

    auto columns() { return std::tie(id, owner, code, lv, cage, item, busyUntil, born); }
};

struct Item {
    static constexpr std::string_view kTable = "items";

    int id = 0;
    int owner = 0;
    int kind = 1;
    int grade = 0;
    int lv = 1;
    int exp = 0;
    int power = 0; // these three are before the level bonus
    int energy = 0;
    int speed = 0;
    std::int64_t made = 0;

    auto columns() { return std::tie(id, owner, kind, grade, lv, exp, power, energy, speed, made); }
};

// A park walk that is running, or whose reward waits. It describes the animal as it set out.
struct Walk {
    static constexpr std::string_view kTable = "walks";

    int id = 0;
    int owner = 0;
    int course = 0;
    std::int64_t end = 0;
    std::string code;
    int lv = 0;
    int itemKind = kNone;

    auto columns() { return std::tie(id, owner, course, end, code, lv, itemKind); }
};

// A player's latest contest. It is open until it has an answer, which is then kept for a resent report.
struct Match {
    static constexpr std::string_view kTable = "matches";

    int id = 0; // the player number
    int contest = 0;
    std::int64_t price = 0;
    int stars = 0;
    int levels = 0;
    std::string report;
    std::string answer;

    auto columns() { return std::tie(id, contest, price, stars, levels, report, answer); }
};

// The highest level that a player has ever reached with a kind.
struct CollectionEntry {
    std::string code;
    int maxLv = 0;

    auto columns() { return std::tie(code, maxLv); }
};

} // namespace mirrowen::server
