// One row of a contest ranking or a like list, and the names of those lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirrowen {

// The server knows all three by these numbers.
enum class ContestType { Slam = 0, Run = 1 };
enum class RankType { Weekly = 0, Total = 1 };
enum class LikeCate { Fav = 0, Rank = 1 };

struct RankData {
    int idx = 0; // the position as received; the popups number rows by their place in the list
    std::string custno;
    std::string nick;
    std::string thumb; // path on the image host, empty without a photo
    int score = 0;
    std::int64_t town_exp = 0;
    int likepoint = 0;
};

using RankList = std::vector<RankData>;

} // namespace mirrowen
