// Another player, as far as a ranking, a search or the random queue tells of them.
#pragma once

#include <cstdint>
#include <string>

namespace mirrowen {

struct FriData {
    std::string custno;
    std::string nick;
    std::string thumb;    // path on the image host, empty without a photo
    std::int64_t exp = 0; // town experience
    int likepoint = 0;
};

} // namespace mirrowen
