/*
 * Unrolls tables of equal pieces into positioned track segments and works out where coins lie on a
 * segment. trackSegments() walks the stretches of a track and sets each segment one step on from
 * the one before, so whether a loop closes rests on the numbers in the tables.
 * RunSegment::coinPlaces() then picks a table by piece, takes the lane's row, shrinks it and turns
 * it round for a runner who comes from the other end. The tables are constant and nothing else is
 * shared, so the calls may come in any order.
 */
#include "game/contest/run/RunTracks.h"

namespace mirrowen {

namespace {

using enum RunSegment::Direction;
using enum RunSegment::Piece;

constexpr double TRACK_WIDTH = 224;
constexpr double TRACK_HEIGHT = 112;

// The direction is the way in, so a corner keeps the direction of arrival and the next stretch
// gives the way out. The relay flag is copied to every segment of the stretch, which is why a
// relay stretch is one segment long.
struct Stretch {
    int segments;
    RunSegment::Direction direction;
    RunSegment::Piece piece;
    bool relay = false;
};

constexpr bool kRelay = true;

// clang-format off
constexpr Stretch kMeadow[] = {
    {5, LEFT_DOWN,  Straight},
    {1, LEFT_DOWN,  LeftCorner},
    {3, RIGHT_DOWN, Straight},
    {1, RIGHT_DOWN, Straight, kRelay},
    {1, RIGHT_DOWN, BottomCorner},
    {6, RIGHT_UP,   Straight},
    {1, RIGHT_UP,   Straight, kRelay},
    {1, RIGHT_UP,   RightCorner},
    {4, LEFT_UP,    Straight},
    {1, LEFT_UP,    TopCorner},
    {2, LEFT_DOWN,  Straight},
};

constexpr Stretch kBeach[] = {
    {5, LEFT_DOWN,  Straight},
    {1, LEFT_DOWN,  LeftCorner},
    {2, RIGHT_DOWN, Straight},
    {1, RIGHT_DOWN, Straight, kRelay},
    {1, RIGHT_DOWN, BottomCorner},
    {3, RIGHT_UP,   Straight},
    {1, RIGHT_UP,   TopCorner},
    {1, RIGHT_DOWN, BottomCorner},
    {2, RIGHT_UP,   Straight},
    {1, RIGHT_UP,   Straight, kRelay},
    {1, RIGHT_UP,   RightCorner},
    {4, LEFT_UP,    Straight},
    {1, LEFT_UP,    TopCorner},
    {2, LEFT_DOWN,  Straight},
};

constexpr Stretch kForest[] = {
    {4, LEFT_DOWN,  Straight},
    {1, LEFT_DOWN,  LeftCorner},
    {3, RIGHT_DOWN, Straight},
    {1, RIGHT_DOWN, BottomCorner},
    {1, RIGHT_UP,   Straight, kRelay},
    {1, RIGHT_UP,   RightCorner},
    {1, LEFT_UP,    Straight},
    {1, LEFT_UP,    LeftCorner},
    {3, RIGHT_UP,   Straight},
    {1, RIGHT_UP,   TopCorner},
    {1, RIGHT_DOWN, Straight},
    {1, RIGHT_DOWN, BottomCorner},
    {1, RIGHT_UP,   Straight, kRelay},
    {1, RIGHT_UP,   RightCorner},
    {3, LEFT_UP,    Straight},
    {1, LEFT_UP,    TopCorner},
    {3, LEFT_DOWN,  Straight},
};

constexpr Stretch kSnowfield[] = {
    {4, LEFT_DOWN,  Straight},
    {1, LEFT_DOWN,  LeftCorner},
    {2, RIGHT_DOWN, Straight},
    {1, RIGHT_DOWN, Straight, kRelay},
    {1, RIGHT_DOWN, BottomCorner},
    {1, RIGHT_UP,   RightCorner},
    {2, LEFT_UP,    Straight},
    {1, LEFT_UP,    LeftCorner},
    {3, RIGHT_UP,   Straight},
    {1, RIGHT_UP,   TopCorner},
    {1, RIGHT_DOWN, Straight, kRelay},
    {1, RIGHT_DOWN, Straight},
    {1, RIGHT_DOWN, BottomCorner},
    {1, RIGHT_UP,   Straight},
    {1, RIGHT_UP,   RightCorner},
    {1, LEFT_UP,    TopCorner},
    {1, LEFT_DOWN,  BottomCorner},
    {2, LEFT_UP,    Straight},
    {1, LEFT_UP,    TopCorner},
    {1, LEFT_DOWN,  Straight},
};

// Indexed by track number. For a loop to close, the LEFT_DOWN segments must equal the RIGHT_UP
// ones in number, and the RIGHT_DOWN ones the LEFT_UP ones: kMeadow has 8 and 8, then 5 and 5.
constexpr std::span<const Stretch> TRACK_ARR[kRunTracks] = {kMeadow, kBeach, kForest, kSnowfield};

// A row for each lane. A straight has five places in each, and a corner three, five and seven.
using CoinPlaces = Point[3][7];

constexpr CoinPlaces PRE_GOLD_POS_DL = {
    {{178, -21}, {123, 7}, {69, 34}, {15, 63}, {-39, 91}},
    {{109, -57}, {54, -28}, {0, 0}, {-55, 27}, {-109, 54}},
    {{43, -92}, {-12, -62}, {-67, -35}, {-121, -7}, {-175, 20}},
};
constexpr CoinPlaces PRE_GOLD_POS_DR = {
    {{-179, -21}, {-124, 7}, {-69, 34}, {-15, 63}, {39, 91}},
    {{-109, -57}, {-54, -28}, {0, 0}, {55, 27}, {108, 54}},
    {{-43, -92}, {12, -62}, {67, -35}, {120, -7}, {175, 20}},
};
// These run from right to left, as an arrival by LEFT_UP meets them. The shorter rows are padded
// to seven, so a reader has to count the places by lane.
constexpr CoinPlaces PRE_GOLD_POS_UP = {
    {{43, 93}, {0, 77}, {-45, 93}},
    {{103, 53}, {53, 25}, {0, 7}, {-55, 27}, {-108, 54}},
    {{173, 17}, {122, -8}, {68, -35}, {0, -57}, {-37, -35}, {-121, -7}, {-175, 20}},
};
constexpr CoinPlaces PRE_GOLD_POS_DOWN = {
    {{43, -86}, {0, -71}, {-45, -86}},
    {{103, -46}, {53, -18}, {0, -1}, {-55, -20}, {-108, -47}},
    {{173, -10}, {124, 13}, {67, 42}, {0, 64}, {-67, 42}, {-121, 13}, {-175, -13}},
};
constexpr CoinPlaces PRE_GOLD_POS_LEFT = {
    {{190, -26}, {165, 0}, {190, 27}},
    {{121, -63}, {85, -44}, {50, 0}, {85, 42}, {124, 63}},
    {{57, -97}, {7, -73}, {-44, -46}, {-73, -7}, {-43, 29}, {1, 63}, {43, 93}},
};
constexpr CoinPlaces PRE_GOLD_POS_RIGHT = {
    {{-188, -26}, {-163, 0}, {-189, 27}},
    {{-119, -63}, {-84, -44}, {-48, 0}, {-84, 42}, {-122, 63}},
    {{-56, -97}, {-6, -73}, {47, -46}, {75, -7}, {47, 29}, {0, 63}, {-42, 93}},
};
// clang-format on

constexpr double kCoinSpread = 0.8;

struct CoinTable {
    const CoinPlaces& places;
    RunSegment::Direction forwards; // arriving any other way, a runner meets the places last to first
};

CoinTable coinTable(const RunSegment& segment)
{
    if (segment.mirrored())
        return {PRE_GOLD_POS_DR, RIGHT_DOWN};
    // The index is the Piece value, so the rows must keep the order of that enum. A straight that
    // gets this far rises to the right: LEFT_DOWN reads its places forwards and RIGHT_UP
    // backwards.
    static constexpr CoinTable kByPiece[] = {
        {PRE_GOLD_POS_DL, LEFT_DOWN},   {PRE_GOLD_POS_UP, LEFT_UP},       {PRE_GOLD_POS_DOWN, LEFT_DOWN},
        {PRE_GOLD_POS_LEFT, LEFT_DOWN}, {PRE_GOLD_POS_RIGHT, RIGHT_DOWN},
    };
    return kByPiece[segment.piece];
}

// The offset from one segment to the next that is entered in this direction. Since y grows
// downwards, LEFT_DOWN gives (-224, 112).
Point stepOf(RunSegment::Direction direction)
{
    const bool left = direction == LEFT_DOWN || direction == LEFT_UP;
    const bool up = direction == LEFT_UP || direction == RIGHT_UP;
    return {left ? -TRACK_WIDTH : TRACK_WIDTH, up ? -TRACK_HEIGHT : TRACK_HEIGHT};
}

} // namespace

std::vector<Point> RunSegment::coinPlaces(int lane) const
{
    const CoinTable table = coinTable(*this);
    // The lane must be 0 to 2. On a corner those lanes have 3, 5 and 7 places.
    const int count = piece == Straight ? 5 : 3 + 2 * lane;
    std::vector<Point> places;
    // Truncation goes towards zero on both sides of the centre: (178, -21) shrinks to (142.4,
    // -16.8) and becomes (142, -16).
    for (const Point place : std::span(table.places[lane], count))
        places.push_back({std::trunc(place.x * kCoinSpread), std::trunc(place.y * kCoinSpread)});
    // The order matters beyond the drawing, because a relay takes place at the last coin.
    if (direction != table.forwards)
        std::ranges::reverse(places);
    return places;
}

std::vector<RunSegment> trackSegments(int track)
{
    std::vector<RunSegment> segments;
    for (const Stretch& stretch : TRACK_ARR[track]) {
        for (int i = 0; i < stretch.segments; ++i) {
            // The step is that of the segment being placed, not of the one before. In kMeadow the
            // corner after five straights lands at (-1120, 560), and the first RIGHT_DOWN segment
            // at (-896, 672).
            const Point position = segments.empty() ? Point{} : segments.back().position + stepOf(stretch.direction);
            segments.push_back({stretch.direction, stretch.piece, stretch.relay, position});
        }
    }
    return segments;
}

} // namespace mirrowen
