/*
 * Builds the race's picture in four layers, ground, track, scenery and field, and then lets
 * signals keep the sprites up to date. Each coin, box and hurdle of the course gets a clip in the
 * field that listens to it, so the rules never touch a sprite. Scrolling moves the whole node and
 * wraps the ground tiles, while the field's depth order is renewed only by ctlDepth().
 */
#include "game/contest/run/RunMap.h"

#include "engine/display/Clip.h"
#include "game/contest/DepthOrder.h"
#include "game/contest/run/RunCourse.h"
#include "game/contest/run/RunScenery.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double LAND_WIDTH = 160;
constexpr double LAND_HEIGHT = 224;
constexpr int LAND_ROW = 4; // tiles in a row
constexpr int LAND_COL = 5;

constexpr int kPiecesPerTrack = 5;
constexpr double kClipRate = 30;
constexpr double kCoinFoot = 8; // above the bottom of the picture
constexpr double kBlockFoot = 15;
constexpr double kAwayScale = 0.1;

void addCentred(Node& layer, const Frame& frame, Point centre, double scaleX)
{
    layer.place<Image>({centre.x, centre.y, Anchor::Centre}, frame).setScaleX(scaleX);
}

Clip& addStanding(Node& layer, std::string_view sequence, Point place, double foot)
{
    auto& clip = layer.place<Clip>({place.x, place.y}, Assets::getContestRun().frames(sequence), kClipRate);
    // The pivot is the point on the ground, foot above the picture's bottom, so that place is
    // where the thing stands and not the picture's corner.
    clip.setPivot(clip.width() / 2, clip.height() - foot);
    return clip;
}

// How far a tile jumps along one axis, once it has left the screen, to come in at the other side.
double wrapShift(double onStage, double tileSize, int tiles)
{
    // Four tiles of 160 wrap over 640: at -161 a tile jumps to 479, and past 480 it goes back by
    // 640. It is one jump a call, so the ground has to be scrolled in steps much shorter than the
    // grid.
    if (onStage < -tileSize)
        return tileSize * tiles;
    return onStage > tileSize * (tiles - 1) ? -tileSize * tiles : 0;
}

void showBox(Node& box, RunItem::Event event)
{
    switch (event) {
    case RunItem::Event::Eaten:
        playSound(Sounds::SOUND_RUN_BURF);
        // A box can be eaten in mid-tween, and a tween left running would go on changing the scale
        // and alpha set here.
        box.cancelTweens();
        box.setScale(kAwayScale);
        box.setAlpha(0);
        break;
    case RunItem::Event::Leaving:
        box.tween(RunItem::kBlinkSeconds).scale(kAwayScale).alpha(0).ease(Ease::BackIn);
        break;
    case RunItem::Event::Returned: box.tween(RunItem::kBlinkSeconds).scale(1).alpha(1).ease(Ease::BackOut); break;
    }
}

} // namespace

RunMap::RunMap(RunCourse& course) : land_(add()), track_(add()), scenery_(add()), field_(add())
{
    setTouchable(false);
    drawLand(course.trackNum);
    drawTrack(course);
    drawScenery(course.trackNum);
    for (RunItem& coin : course.vGold)
        addCoin(coin);
    for (RunItem& box : course.vItem)
        addBox(box);
    for (RunHurdle& hurdle : course.vHurdle)
        addHurdle(hurdle);
    // The tiles were laid from the origin, so this first scroll also wraps those that start off
    // the screen.
    scrollTo(kStageCentre);
}

void RunMap::scrollTo(Point position)
{
    setPosition(position);
    for (const auto& tile : land_.children()) {
        const Point onStage = position + tile->position();
        const Point shift{wrapShift(onStage.x, LAND_WIDTH, LAND_ROW), wrapShift(onStage.y, LAND_HEIGHT, LAND_COL)};
        tile->setPosition(tile->position() + shift);
    }
}

void RunMap::ctlDepth()
{
    field_.sortChildren(standsBehind);
}

void RunMap::drawLand(int track)
{
    const Frame& tile = Assets::getContestRun().frame("land", track);
    for (int row = 0; row < LAND_COL; ++row)
        for (int column = 0; column < LAND_ROW; ++column)
            land_.place<Image>({column * LAND_WIDTH, row * LAND_HEIGHT}, tile);
}

void RunMap::drawTrack(const RunCourse& course)
{
    const Atlas& atlas = Assets::getContestRun();
    for (const RunSegment& segment : course.segments) {
        // Five pieces to a track: piece 3 of track 2 is frame 13.
        const Frame& piece = atlas.frame("track", course.trackNum * kPiecesPerTrack + segment.piece);
        addCentred(track_, piece, segment.position, segment.mirrored() ? -1 : 1);
    }
    // Sorted before the lines are added, so that these stay on top of every piece.
    track_.sortChildren(standsBehind);

    addCentred(track_, atlas.frame("line0000"), {}, 1);
    for (const RunSegment& segment : course.segments)
        if (segment.relay)
            addCentred(track_, atlas.frame("line0001"), segment.position, segment.mirrored() ? -1 : 1);
}

void RunMap::drawScenery(int track)
{
    for (const RunDecoration& deco : trackScenery(track)) {
        const Frame& picture = Assets::getContestRun().frame(fmt::format("deco{}", deco.picture), track);
        addCentred(scenery_, picture, deco.centre, deco.scaleX);
    }
    scenery_.sortChildren(standsBehind);
}

void RunMap::addCoin(RunItem& coin)
{
    Clip& clip = addStanding(field_, coin.type == RunItem::TYPE_RUBY ? "ruby" : "gold", coin.position, kCoinFoot);
    clip.loop();
    // The event is not looked at: the race updates only boxes, so Eaten is all a coin ever sends.
    coin.happened.connect(clip, [&clip](RunItem::Event) {
        playSound(Sounds::SOUND_RUN_COIN);
        clip.stop();
        clip.setVisible(false);
    });
}

void RunMap::addBox(RunItem& box)
{
    Clip& clip = addStanding(field_, "box", box.position, kBlockFoot);
    box.happened.connect(clip, [&clip](RunItem::Event event) { showBox(clip, event); });
}

void RunMap::addHurdle(RunHurdle& hurdle)
{
    Clip& clip = addStanding(field_, fmt::format("hurdle{}", hurdle.look()), hurdle.position, kBlockFoot);
    hurdle.smashed.connect(clip, [&clip] {
        playSound(Sounds::SOUND_SLAM_HIT4);
        clip.playOnce();
    });
}

} // namespace mirrowen
