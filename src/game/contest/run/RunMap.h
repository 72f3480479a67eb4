// The race's world as it is seen: endless ground, the track, its scenery, and the sprites of all that stands on it.
// Its origin is the start. It takes no touches.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class RunCourse;
class RunHurdle;
class RunItem;

class RunMap : public Node {
public:
    explicit RunMap(RunCourse& course);

    // For the camera: the ground's few tiles are moved along under the screen.
    void scrollTo(Point position);

    Node& field() const { return field_; } // items and hurdles, and the place for the runners
    void ctlDepth();

private:
    void drawLand(int track);
    void drawTrack(const RunCourse& course);
    void drawScenery(int track);
    void addCoin(RunItem& coin);
    void addBox(RunItem& box);
    void addHurdle(RunHurdle& hurdle);

    Node& land_;
    Node& track_;
    Node& scenery_;
    Node& field_;
};

} // namespace mirrowen
