/*
 * Lays the coins piece by piece along the drawn track, and counts them down to decide where a
 * hurdle or a box goes. The lane, the ruby total and both countdowns carry over from one piece to
 * the next. Everything is laid in the constructor, so the random draws fall in one fixed order.
 */
#include "game/contest/run/RunCourse.h"

#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kRubyChance = 0.01;
constexpr int kLeastHurdleGap = 12; // in coins
constexpr int kLeastBoxGap = 15;
constexpr int kGapChoices = 6;
constexpr double kHurdleAside = 10;   // from its coin, and up to as much again
constexpr Point kBeforeItsCoin{0, 1}; // in the depth order

} // namespace

RunCourse::RunCourse(int maxRuby)
    : trackNum(rng().below(kRunTracks)), segments(trackSegments(trackNum)), nowMaxRuby_(maxRuby)
{
    for (const RunSegment& segment : std::span(segments).subspan(1))
        makePreItem(segment);
}

void RunCourse::makePreItem(const RunSegment& segment)
{
    // The count comes from the lane on entry but each place from the lane then current, so a
    // straight's lanes need equally many places.
    const std::size_t coins = segment.coinPlaces(lineNum_).size();
    for (std::size_t i = 0; i < coins; ++i) {
        makeOneItem(segment.position, segment.coinPlaces(lineNum_)[i]);
        if (segment.piece == RunSegment::Straight || i + 1 == coins) // a corner is taken in one lane
            changeMakeLine();
    }
    if (segment.relay)
        changePos.push_back(vGold.size() - 1);
}

void RunCourse::changeMakeLine()
{
    if (lineNum_ == 0)
        lineNum_ = rng().chance(0.5) ? 1 : 0;
    else if (lineNum_ == 2)
        lineNum_ = rng().chance(0.5) ? 0 : 1;
    else if (rng().chance(0.33))
        lineNum_ = 0;
    else
        lineNum_ = rng().chance(0.5) ? 1 : 2;
}

void RunCourse::makeOneItem(Point segment, Point offset)
{
    // With kNoRubies, 0 <= -1 fails at once and no chance is drawn.
    const bool ruby = totalRuby_ <= nowMaxRuby_ && rng().chance(kRubyChance);
    if (ruby)
        ++totalRuby_;
    vGold.emplace_back(ruby ? RunItem::TYPE_RUBY : RunItem::TYPE_GOLD, segment + offset);

    // A hurdle's coin does not count towards the box, so the two never share a coin: the first
    // hurdle comes at coin 10, the first box at 16.
    if (--hurdleCnt_ == 0) {
        makeHurdle(segment, offset);
        hurdleCnt_ = kLeastHurdleGap + rng().below(kGapChoices);
    } else if (--itemCnt_ == 0) {
        vItem.emplace_back(RunItem::TYPE_ITEM, segment + offset + kBeforeItsCoin);
        itemCnt_ = kLeastBoxGap + rng().below(kGapChoices);
    }
}

void RunCourse::makeHurdle(Point segment, Point coinOffset)
{
    const double aside = rng().chance(0.5) ? -kHurdleAside : kHurdleAside;
    const double x = std::trunc(coinOffset.x + aside + aside * rng().next());
    vHurdle.emplace_back(segment + Point{x, coinOffset.y} + kBeforeItsCoin);
}

} // namespace mirrowen
