/*
 * Plays fingers and wheel turns to a ScrollSprite, frame by frame, and reads where the list stands
 * afterwards. Items are added after initData, then update measures them and init makes the list
 * answer to input until destroy. Positions run from 0 at the start down to dragMin, a negative
 * number, at the far end. The last test is about onTap alone, on a plain box.
 */
#include "game/util/ScrollSprite.h"

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "support/EngineFixture.h"

#include <cstdlib>

namespace mirrowen::test {
namespace {

using Scroll = ScrollSprite::Scroll;
using Items = ScrollSprite::Items;

// Ten centred boxes of 90, 92 apart, in a window of 400 whose corner is the stage's.
class ScrollList : public EngineFixture {
protected:
    void fill(ScrollSprite::Direction direction, int count = 10)
    {
        // Set before the rest, since the window here and the points from at() both depend on it.
        isRow = direction == ScrollSprite::ROW;
        // The list stands at 45, 45 and its boxes are centred on their positions, so a window from
        // -45 begins at 0 on the stage, flush with the first box.
        list.initData(
            {.window = {-45, -45, isRow ? 400.0 : 100, isRow ? 100.0 : 400}, .direction = direction, .spacing = 92});
        for (int i = 0; i < count; ++i)
            list.addItem<Quad>(90, 90).alignPivot();
        list.update(Scroll::Reset, Items::Stack);
        list.init();
    }

    Point at(double along) const { return isRow ? Point{along, 45} : Point{45, along}; }

    // Moves a finger by `step` in each of some frames, and lifts it.
    void swipe(double from, double step, int frames)
    {
        down(at(from));
        for (int i = 1; i <= frames; ++i) {
            // A frame follows each move, so the list sees a steady speed of `step` a frame. The
            // finger lifts where it last was, with no idle frame that would slow it.
            move(at(from + i * step));
            advanceFrames(1);
        }
        up(at(from + frames * step));
    }

    // Turns the wheel over a point of the stage, and lets the list come to rest.
    void turn(double along, double notches, double across = 80)
    {
        const Point over = isRow ? Point{along, across} : Point{across, along};
        engine.handle(input::Wheel{over.x, over.y, notches});
        advance(3);
    }

    ScrollSprite& list = stage.place<ScrollSprite>({45, 45});
    bool isRow = true;
};

TEST_F(ScrollList, RangeComesFromTheItemsBounds)
{
    fill(ScrollSprite::ROW);
    // Ten boxes reach 9 * 92 + 90 = 918, and 400 - 918 = -518. Two reach 182, which fits the
    // window, so there is nothing to drag.
    EXPECT_EQ(list.dragMin(), -518);
    fill(ScrollSprite::ROW, 2);
    EXPECT_EQ(list.dragMin(), 0);
    fill(ScrollSprite::ROW, 0);
    EXPECT_EQ(list.dragMin(), 0);

    list.initData({.window = {0, 0, 100, 50}, .direction = ScrollSprite::COL});
    list.addItem<Quad>(100, 30).setPosition(3, 10);
    list.addItem<Quad>(100, 70).setX(7);
    list.addItem<Quad>(100, 20).setVisible(false);
    // Stacking starts from the first item's own 10 and sets only the y: 10 + 30 = 40, then 40 + 70
    // = 110. The hidden item takes its place too, so the items span 10 to 130 and the range is 50
    // - 120 = -70.
    list.update(Scroll::Reset, Items::Stack);
    EXPECT_EQ(list.items()[1]->position(), (Point{7, 40}));
    EXPECT_EQ(list.items()[2]->y(), 110);
    EXPECT_EQ(list.dragMin(), -70);
}

TEST_F(ScrollList, CoastsToAStopAndCullsWhatLeftTheWindow)
{
    fill(ScrollSprite::ROW);
    list.init(); // a second one must not double the steps
    swipe(300, -10, 5);
    EXPECT_EQ(list.spPos(), -50);
    advanceFrames(1);
    EXPECT_DOUBLE_EQ(list.spPos(), -59.5);
    advance(2);
    // There are 44 such steps, which add up to about 170.1 on top of the 50 dragged.
    EXPECT_NEAR(list.spPos(), -220.1, 0.1); // 9.5, less a twentieth in each frame, until it is under 1

    std::string inSight;
    for (const auto& item : list.items())
        inSight += item->alpha() == 1 ? '#' : '.';
    // At -220 box 1 ends at -38 and box 7 starts at 424, both outside the window of 0 to 400.
    // Boxes 2 and 6 are cut by its edges but still shown.
    EXPECT_EQ(inSight, "..#####...");
}

TEST_F(ScrollList, SpringsBackFromBeyondEitherEnd)
{
    for (const auto direction : {ScrollSprite::ROW, ScrollSprite::COL}) {
        fill(direction);
        swipe(40, 20, 5);
        EXPECT_EQ(list.spPos(), 100);
        advanceFrames(1);
        EXPECT_DOUBLE_EQ(list.spPos(), 80);
        advance(1);
        EXPECT_EQ(list.spPos(), 0);

        list.setSpPos(-500);
        // Laid over the first box, the last one no longer lengthens the list. Nine boxes reach
        // 826, so the end moves to 400 - 826 = -426 and -500 is now beyond it. Update is not told
        // to stack, which would put the box back, and Keep leaves the position for the spring to
        // correct.
        list.items().back()->setPosition(0, 0); // a spare one
        list.update(Scroll::Keep);
        EXPECT_EQ(list.spPos(), -500);
        advance(1);
        EXPECT_EQ(list.spPos(), -426);
    }
}

TEST_F(ScrollList, ARowReboundsFromItsEndAndAColumnStopsThere)
{
    for (const auto direction : {ScrollSprite::ROW, ScrollSprite::COL}) {
        fill(direction);
        // Let go at -180 with 60 a frame, the list has far more speed than it needs to reach -518,
        // so it arrives at the end still moving.
        swipe(390, -60, 3);
        advance(2);
        if (isRow)
            EXPECT_GT(list.spPos(), -500);
        else
            EXPECT_EQ(list.spPos(), -518);
    }
}

TEST_F(ScrollList, ATapOfOneFrameDoesNotFlingIt)
{
    fill(ScrollSprite::ROW);
    swipe(300, -10, 5);
    advance(2);
    const double rest = list.spPos();
    // The finger goes down and up without moving, after an earlier fling. Any speed left from that
    // fling would show as a shift from `rest`.
    down(at(200));
    advanceFrames(1);
    up(at(200));
    advance(1);
    EXPECT_EQ(list.spPos(), rest);
}

TEST_F(ScrollList, ReportsTheItemUnderATap)
{
    fill(ScrollSprite::ROW);
    std::vector<const Node*> tapped;
    list.itemTapped.connect(owner, [&](Node& item) { tapped.push_back(&item); });
    // A travel of 5 is already a drag, and 4.9 is still a tap. The finger is at 140, over box 1,
    // which spans 92 to 182 and would still be there had the list slipped by 5.
    swipe(140, -5, 1);
    EXPECT_TRUE(tapped.empty());
    list.update();
    swipe(140, -4.9, 1);
    EXPECT_EQ(tapped, std::vector<const Node*>{list.items()[1].get()});
}

TEST_F(ScrollList, AWheelNotchCoastsAboutOneRowAndStopsAtTheEnds)
{
    for (const auto direction : {ScrollSprite::ROW, ScrollSprite::COL}) {
        fill(direction);
        list.init(); // opened again without a destroy() between, as some lists are
        // Sent directly and not by turn(), which would let the list come to rest before the first
        // frame could be looked at.
        engine.handle(input::Wheel{isRow ? 300.0 : 80, isRow ? 80.0 : 300, -1});
        advanceFrames(1);
        EXPECT_LT(list.spPos(), 0);
        EXPECT_GT(list.spPos(), -20) << "it coasts, as after a drag";
        advance(3);
        EXPECT_NEAR(list.spPos(), -92, 2);

        // A part of a notch counts in proportion: 2.5 * 92 = 230 further than -92 is -322. Twenty
        // notches would go far past the end and are held at -518.
        turn(200, -2.5);
        EXPECT_NEAR(list.spPos(), -322, 2);
        turn(200, -20);
        EXPECT_EQ(list.spPos(), -518);
        turn(200, 1);
        EXPECT_NEAR(list.spPos(), -426, 2);
        turn(200, 20);
        EXPECT_EQ(list.spPos(), 0);
    }
}

// Beyond an end, as after a pull or a jump to a topic, a notch counts from that end and goes the way it was turned.
TEST_F(ScrollList, AWheelTurnedWhileItSpringsBackCountsFromTheEnd)
{
    for (const auto direction : {ScrollSprite::ROW, ScrollSprite::COL}) {
        fill(direction);
        const struct {
            double from;
            double notches;
            double rest;
        } cases[] = {{-618, -1, -518}, {-618, 1, -426}, {100, 1, 0}, {100, -1, -92}};
        for (const auto& [from, notches, rest] : cases) {
            // The wheel turns before a frame has passed, so the list is still out at `from`. From
            // -618 a notch back gives -518 + 92 = -426, where counting from -618 itself would give
            // -526.
            list.setSpPos(from);
            turn(200, notches);
            EXPECT_NEAR(list.spPos(), rest, 2) << direction << " from " << from << " by " << notches;
        }
    }
}

TEST_F(ScrollList, AWheelNotchIsTheShortestStepBetweenShownRows)
{
    // Beside a clear strip that spans the list, five boxes to a row, 91 apart down; the tall one ends the list and a
    // hidden one waits at the origin.
    isRow = false;
    list.initData({.window = {0, 0, 480, 230}, .direction = ScrollSprite::COL});
    // The strip and the hidden box both start at 0, and the first row at 10. Were they counted as
    // rows, the shortest step would be 10 and not 91.
    list.addItem<Quad>(60, 600, kWhite, 0);
    for (int i = 0; i < 15; ++i) {
        const auto [row, column] = std::div(i, 5);
        list.addItem<Quad>(86, 86).setPosition(column * 91, 10 + row * 91);
    }
    list.addItem<Quad>(86, 300).setY(10 + 3 * 91);
    list.addItem<Quad>(86, 86).setVisible(false);
    list.update();
    list.init();
    // The strip sets the range, as it reaches 600 and the tall box only 283 + 300 = 583.
    ASSERT_EQ(list.dragMin(), -(600 - 230));

    // The list stands at 45, so x 133 is 88 within it: past the first column, which ends at 86,
    // and before the second at 91. The strip ends at 60 and does not cover it either.
    const Point gap{133, 100}; // between the first two columns of boxes
    EXPECT_EQ(engine.hitTest(gap), nullptr) << "a touch there is not the list's";
    EXPECT_EQ(engine.hitTest(gap, Reach::Wheel), &list);
    // The rests add up, since each turn starts where the last one ended.
    const std::pair<double, double> cases[] = {{-1, -91}, {-1, -182}, {1, -91}};
    for (const auto& [notches, rest] : cases) {
        turn(gap.y, notches, gap.x);
        EXPECT_NEAR(list.spPos(), rest, 2) << notches;
    }

    list.destroy();
    turn(gap.y, -1, gap.x);
    EXPECT_NEAR(list.spPos(), -91, 2) << "a closed list takes no wheel";
}

TEST_F(ScrollList, ClosedUnderAFingerItForgetsTheDrag)
{
    fill(ScrollSprite::ROW);
    down(at(200));
    // Destroyed between the press and the lift, so the list misses the end of the touch.
    list.destroy();
    move(at(100));
    advanceFrames(1);
    up(at(100));
    EXPECT_EQ(list.spPos(), 0);

    list.init();
    // Springing back to 0 shows that the list runs again and that no forgotten finger is holding
    // it.
    list.setSpPos(50);
    advance(1);
    EXPECT_EQ(list.spPos(), 0);
}

TEST_F(EngineFixture, ATapIsAShortTouchThatNoButtonTook)
{
    auto& box = stage.add<Quad>(200, 200);
    box.place<Button>({150, 150}, solidFrame(50, 50, kWhite));
    int taps = 0;
    int sidewaysTaps = 0;
    onTap(box, owner, [&] { ++taps; });
    onTap(
        box, owner, [&] { ++sidewaysTaps; }, TapWatch::Travel::Horizontal);

    // From 50, 50 these ends lie about 4.2, exactly 5 and exactly 5 away, so only the first is a
    // tap. Counted sideways they lie 3, 3 and 5 away, which makes two.
    for (const Point end : {Point{53, 53}, Point{53, 54}, Point{55, 50}}) {
        down({50, 50});
        up(end);
    }
    // This lands on the button, which covers 150 to 200, so neither count rises.
    tap({170, 170});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(sidewaysTaps, 2);
}

} // namespace
} // namespace mirrowen::test
