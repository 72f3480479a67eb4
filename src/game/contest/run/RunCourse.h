// One race's track, chosen by chance, and all that is laid on it. The coins weave over three lanes, and in the order
// in which they are laid they are the path that every runner follows.
#pragma once

#include "game/contest/ContestTeams.h"
#include "game/contest/run/RunHurdle.h"
#include "game/contest/run/RunItem.h"
#include "game/contest/run/RunTracks.h"

#include <deque>

namespace mirrowen {

class RunCourse {
public:
    static constexpr BySide<Point> START_POS_ARR{{{0, 0}, {-67, -35}, {67, 35}}}; // each side's goal as well

    // A ruby may be laid while no more than this many are down, so there can be one more.
    static constexpr int MAX_RUBY = 2;
    static constexpr int kNoRubies = -1;

    explicit RunCourse(int maxRuby);

    const int trackNum;
    const std::vector<RunSegment> segments;
    std::deque<RunItem> vGold; // coins and rubies
    std::deque<RunHurdle> vHurdle;
    std::deque<RunItem> vItem;          // boxes
    std::vector<std::size_t> changePos; // the two coins at which teams hand over

private:
    void makePreItem(const RunSegment& segment);
    void changeMakeLine();
    void makeOneItem(Point segment, Point offset);
    void makeHurdle(Point segment, Point coinOffset);

    const int nowMaxRuby_;
    int lineNum_ = 1;
    int totalRuby_ = 0;
    int hurdleCnt_ = 10; // coins until the next
    int itemCnt_ = 15;
};

} // namespace mirrowen
