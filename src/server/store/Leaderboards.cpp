/*
 * Keeps the points of each board and works out places and list sections from them. add writes a
 * changed score and then has recount move the player between the digit counts that placeFor sums,
 * while the lists read the scores table through othersUpTo. The two tables must change together,
 * as they do in add and startWeek, or places stop agreeing with the lists.
 */
#include "server/store/Leaderboards.h"

#include "server/store/Database.h"

#include <algorithm>

namespace mirrowen::server {
namespace {

// Counting the rows above a score would take longer with every player. So score_counts holds, for each leading run
// of a score's hexadecimal digits, how many scores begin with it, and a place is the sum of at most 15 of these
// counts for each digit.
constexpr int kDigitBits = 4;
constexpr int kScoreBits = 24;
constexpr int kLastDigit = (1 << kDigitBits) - 1;
static_assert(Leaderboards::kMaxPoints < 1 << kScoreBits);

constexpr int kRowsAround = 3;

int key(Board board)
{
    return static_cast<int>(board);
}

} // namespace

int Leaderboards::pointsOf(Board board, int custno)
{
    return database_.one<int>("SELECT points FROM scores WHERE board = ? AND owner = ?", key(board), custno)
        .value_or(0);
}

void Leaderboards::add(Board board, int custno, int points)
{
    const int before = pointsOf(board, custno);
    // removePlayer relies on this floor: taking kMaxPoints from a stored score ends at 0, and that
    // deletes the row.
    const int after = std::clamp(before + points, 0, kMaxPoints);
    if (after == before)
        return;
    if (after > 0)
        database_.run("REPLACE INTO scores VALUES (?, ?, ?)", key(board), custno, after);
    else
        database_.run("DELETE FROM scores WHERE board = ? AND owner = ?", key(board), custno);
    recount(board, before, after);
}

void Leaderboards::recount(Board board, int before, int after)
{
    // Once a prefix is the same for both scores, the shorter ones are too. From 300 (0x12C) to 301
    // (0x12D) only shift 0 changes, as both give 0x12 at shift 4.
    for (int shift = 0; shift < kScoreBits && before >> shift != after >> shift; shift += kDigitBits) {
        for (const auto& [points, change] : {std::pair(before, -1), std::pair(after, +1)}) {
            // A prefix of 0 is above nothing, so its count is never read.
            if (const int prefix = points >> shift; prefix > 0)
                database_.run("INSERT INTO score_counts VALUES (?1, ?2, ?3, ?4)"
                              " ON CONFLICT DO UPDATE SET players = players + ?4",
                              key(board), shift, prefix, change);
        }
    }
}

void Leaderboards::removePlayer(int custno)
{
    for (const Board board : {Board::SlamTotal, Board::RunTotal, Board::SlamWeek, Board::RunWeek, Board::Likes})
        add(board, custno, -kMaxPoints);
}

// For 300 (0x12C) shift 0 counts the scores 301 to 303, shift 4 the prefixes 0x13 to 0x1F (304 to
// 511), shift 8 the prefixes 2 to 15 (512 to 4095), and so on. The ranges do not overlap, so no
// player counts twice.
int Leaderboards::placeFor(Board board, int points)
{
    int place = 1;
    for (int shift = 0; shift < kScoreBits; shift += kDigitBits) {
        const int prefix = points >> shift;
        // total() gives 0 over no rows, where sum() would give NULL.
        place += *database_.one<int>(
            "SELECT total(players) FROM score_counts WHERE board = ? AND shift = ? AND prefix > ? AND prefix <= ?",
            key(board), shift, prefix, prefix | kLastDigit);
    }
    return place;
}

std::vector<Score> Leaderboards::top(Board board, Score viewer, int count)
{
    std::vector<Score> rows = othersUpTo(board, {viewer.custno, kMaxPoints}, count);
    // With 40 points among others of 50, 40 and 30, the viewer goes in second. If three were asked
    // for, the 30 then falls off at the resize.
    if (viewer.points > 0)
        rows.insert(std::ranges::find_if(rows, [&](Score row) { return row.points <= viewer.points; }), viewer);
    rows.resize(std::min<std::size_t>(rows.size(), count));
    return rows;
}

std::vector<Score> Leaderboards::around(Board board, Score player)
{
    // The nearest score above. Among equals it takes the highest owner, who stands last in list
    // order.
    std::vector<Score> rows = database_.all<Score>(
        "SELECT owner, points FROM scores WHERE board = ? AND points > ? ORDER BY points, owner DESC LIMIT 1",
        key(board), player.points);
    rows.push_back(player);
    for (const Score below : othersUpTo(board, player, kRowsAround - static_cast<int>(rows.size())))
        rows.push_back(below);
    return rows;
}

std::vector<Score> Leaderboards::othersUpTo(Board board, Score limit, int count)
{
    return database_.all<Score>("SELECT owner, points FROM scores WHERE board = ? AND points <= ? AND owner != ?"
                                " ORDER BY points DESC, owner LIMIT ?",
                                key(board), limit.points, limit.custno, count);
}

bool Leaderboards::startWeek(int week)
{
    // An empty optional is less than any number, so a store without a week row starts one.
    if (database_.one<int>("SELECT number FROM week") >= week)
        return false;
    database_.run("REPLACE INTO week VALUES (1, ?)", week);
    for (const Board board : {Board::SlamWeek, Board::RunWeek}) {
        database_.run("DELETE FROM scores WHERE board = ?", key(board));
        database_.run("DELETE FROM score_counts WHERE board = ?", key(board));
    }
    return true;
}

} // namespace mirrowen::server
