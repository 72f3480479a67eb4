// What the local files hold, one record for each. SaveMgr turns them into JSON and back.
#pragma once

#include "game/gameManager/tables/DecoRules.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace mirrowen {

// Each text is the two mills' values joined by ",".
struct FeedSave {
    std::string fs; // starts
    std::string fe; // ends
    std::string mi; // feed still to be made
    std::string md; // feed made and waiting

    bool operator==(const FeedSave&) const = default;
};

struct UserSave {
    std::int64_t gold = 0;
    std::int64_t feed = 0;
    std::optional<FeedSave> feedObj;
};

struct AnimalSave {
    int idx = 0;
    int exp = 0;
    std::int64_t goldT = 0;
    bool newF = false;
    bool favF = false;
};

struct OptionSave {
    bool sound = true;
    bool music = true;
};

// When each kind of decoration last paid.
using DecoTimes = std::array<std::int64_t, DecoRules::kKindCount>;

// Levels by key: the highest reached by kind code, or the last announced by quest ("n0", "c39").
using LevelsByKey = std::map<std::string, int, std::less<>>;

} // namespace mirrowen
