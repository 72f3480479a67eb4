// Keeps what the server says about time and about other players: the server clock that every game timer runs on,
// the contest rankings, the favourites and the like ranking, and the notices.
#pragma once

#include "game/gameManager/NoticeData.h"
#include "game/gameManager/RankData.h"
#include "game/main/Singleton.h"

#include <array>
#include <cstdint>

namespace mirrowen {

class BoardMgr : public Singleton<BoardMgr> {
public:
    struct ContestPoint {
        ContestType contest;
        int total = 0;
    };

    // A list with the player's own place and points in it. No rows means that it has not been fetched.
    struct Ranking {
        RankList rows;
        int myRank = 0;
        int myPoint = 0;
    };

    // The server clock, in seconds since 1970. It runs on the running-time counter, which the player cannot set.
    void setSvrTime(std::int64_t seconds);
    std::int64_t getSvrTime() const;

    // The time left until the weekly rankings restart, on Thursday at 02:00 in the device's zone.
    std::string getRankLimitTime() const;
    static std::string getLimitTimeTxt(std::int64_t seconds);

    void setRankList(ContestType contest, RankType type, Ranking fetched);
    const RankList* getRankList(ContestType contest, RankType type) const; // null until fetched
    void clearRank(ContestType contest, RankType type);
    int myRank(ContestType contest, RankType type) const { return ranking(contest, type).myRank; }
    int myPoint(ContestType contest, RankType type) const { return ranking(contest, type).myPoint; }

    void initMyTotalPoint(const std::vector<ContestPoint>& rows);
    void setMyTotalPoint(ContestType contest, int points) { ranking(contest, RankType::Total).myPoint = points; }
    int mySlamTotalPoint() const { return myPoint(ContestType::Slam, RankType::Total); }
    int myRunTotalPoint() const { return myPoint(ContestType::Run, RankType::Total); }

    // The favourites always hold the player's own row as well.
    void initFavList(RankList rows);
    bool isFavList(std::string_view custno) const;
    void addFavList(std::string custno, std::string nick, std::string thumb, int likepoint, std::int64_t townExp);
    void removeFavList(std::string_view custno);
    void updateFavRank();

    void setLikeList(LikeCate category, RankList rows, int myRank);
    const RankList* getLikeList(LikeCate category) const; // null for the like ranking until fetched
    int myLikeFavRank() const { return favourites_.myRank; }
    int myLikeTotalRank() const { return likeRanking_.myRank; }

    void setNoticeData(std::vector<NoticeData> notices);
    std::vector<NoticeData> getNoticeData(std::string_view type, bool remove = false);

    // Empties the rankings and like lists, which belong to the account that a local wipe has just removed.
    void forgetAccount();

private:
    friend Singleton;
    BoardMgr() = default;

    Ranking& ranking(ContestType contest, RankType type);
    const Ranking& ranking(ContestType contest, RankType type) const;

    std::int64_t serverStart_ = 0;
    std::int64_t gameStartMillis_ = 0;
    std::array<std::array<Ranking, 2>, 2> rankings_; // by contest, then by type
    Ranking favourites_;
    Ranking likeRanking_;
    std::vector<NoticeData> notices_;
};

} // namespace mirrowen
