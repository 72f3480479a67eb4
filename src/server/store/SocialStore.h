// What players see of one another and give one another: profiles, photos, likes, and hearts on their way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace mirrowen::server {

class Database;

struct Profile {
    int custno = 0;
    std::string nick;
    bool hasPhoto = false;
    std::int64_t townExp = 0;
    int likes = 0;

    auto columns() { return std::tie(custno, nick, hasPhoto, townExp, likes); }
};

class SocialStore {
public:
    explicit SocialStore(Database& database) : database_(database) {}

    std::optional<Profile> profile(int custno);

    int lastPlayerNumber();

    // The numbers of players past the tutorial, from `first` upwards.
    std::vector<int> settledPlayers(int first, int count);

    std::optional<std::string> photo(int custno);
    void savePhoto(int custno, std::string_view png);

    // These three keep the like ranking in step. Liking twice counts once.
    void like(int custno, int liked);
    void unlike(int custno, int liked);
    void forgetLikes(int custno); // given and received
    std::vector<int> likedBy(int custno);

    // Hearts that wait for a free cage, oldest first.
    void queueHeart(int custno, int sender);
    std::optional<int> takeQueuedHeart(int custno);

private:
    Database& database_;
};

} // namespace mirrowen::server
