// The contest and like rankings. Nothing here but the weekly restart costs more as players join.
// A player without points is on no list, and counts as first among those with equal points.
#pragma once

#include <optional>
#include <tuple>
#include <vector>

namespace mirrowen::server {

class Database;

enum class Board { SlamTotal, RunTotal, SlamWeek, RunWeek, Likes }; // stored as numbers

constexpr Board totalBoard(int contest)
{
    return contest == 0 ? Board::SlamTotal : Board::RunTotal;
}

constexpr Board weeklyBoard(int contest)
{
    return contest == 0 ? Board::SlamWeek : Board::RunWeek;
}

struct Score {
    int custno = 0;
    int points = 0;

    auto columns() { return std::tie(custno, points); }
};

class Leaderboards {
public:
    static constexpr int kMaxPoints = 9'999'999; // the game shows seven digits

    explicit Leaderboards(Database& database) : database_(database) {}

    int pointsOf(Board board, int custno);
    void add(Board board, int custno, int points); // negative points too
    void removePlayer(int custno);

    // One more than the number of players with more points.
    int placeFor(Board board, int points);

    // The head of the list as that player sees it.
    std::vector<Score> top(Board board, Score viewer, int count);

    // The player above, the player and the one below; for a leader, the player and the next two.
    std::vector<Score> around(Board board, Score player);

    // Empties the weekly boards if that week is later than theirs, and says whether it did.
    bool startWeek(int week);

private:
    std::vector<Score> othersUpTo(Board board, Score limit, int count);
    void recount(Board board, int before, int after);

    Database& database_;
};

} // namespace mirrowen::server
