/*
 * Stores one team for each player and contest and picks opponents from the stored teams by level.
 * save marks each row as a computer neighbour's or a person's, and near searches one of the two
 * groups.
 */
#include "server/store/LineUps.h"

#include "server/store/Database.h"
#include "server/store/Records.h"

namespace mirrowen::server {
namespace {

constexpr int kNearestEachWay = 3;

} // namespace

void LineUps::save(const LineUp& lineUp)
{
    database_.run("REPLACE INTO line_ups VALUES (?, ?, ?, ?, ?, ?, ?)", lineUp, isNeighbour(lineUp.owner));
}

// Gives up to three from above, nearest first, then up to three from below. The pairs compare
// level first, then owner: for level 10, others of level 10 with higher numbers count as above,
// those with lower numbers as below, and the own entry as neither.
std::vector<LineUp> LineUps::near(const LineUp& own, int spread, Among among)
{
    // Both walk the index outwards from the player's own entry, so players of one level meet different opponents.
    constexpr std::string_view kAbove = "SELECT owner, contest, lv, a, b, c FROM line_ups"
                                        " WHERE contest = ?1 AND neighbour = ?2 AND (lv, owner) > (?3, ?4)"
                                        " AND lv <= ?3 + ?5 ORDER BY lv, owner LIMIT ?6";
    constexpr std::string_view kBelow = "SELECT owner, contest, lv, a, b, c FROM line_ups"
                                        " WHERE contest = ?1 AND neighbour = ?2 AND (lv, owner) < (?3, ?4)"
                                        " AND lv >= ?3 - ?5 ORDER BY lv DESC, owner DESC LIMIT ?6";
    std::vector<LineUp> found;
    for (const std::string_view sql : {kAbove, kBelow}) {
        for (LineUp& lineUp : database_.all<LineUp>(sql, own.contest, among == Among::Neighbours, own.lv, own.owner,
                                                    spread, kNearestEachWay))
            found.push_back(std::move(lineUp));
    }
    return found;
}

} // namespace mirrowen::server
