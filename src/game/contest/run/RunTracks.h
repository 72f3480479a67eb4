// The four race tracks: closed loops of isometric pieces, and the places on each piece where coins may lie.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace mirrowen {

inline constexpr int kRunTracks = 4;

struct RunSegment {
    enum Direction { LEFT_DOWN, LEFT_UP, RIGHT_DOWN, RIGHT_UP };
    enum Piece { Straight, TopCorner, BottomCorner, LeftCorner, RightCorner }; // in the order of the "track" frames

    Direction direction; // of arrival
    Piece piece;
    bool relay; // teams hand over at its last coin
    Point position;

    // Straights and lines are drawn rising to the right, and this one falls.
    bool mirrored() const { return piece == Straight && (direction == RIGHT_DOWN || direction == LEFT_UP); }

    // Where a lane's coins lie, in running order, as whole offsets from the position. Lane 0 is the lower side of a
    // straight and the inside of a corner.
    std::vector<Point> coinPlaces(int lane) const;
};

// In running order, from the start at the origin.
std::vector<RunSegment> trackSegments(int track);

} // namespace mirrowen
