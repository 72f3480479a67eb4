// A line of beads that flows from a thing to where it should be dragged. It takes no touches.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class DragTrail : public Node {
public:
    DragTrail();

    // The goal is asked for anew in every frame.
    void lead(Point from, std::function<Point()> goal);
    void stop();

private:
    void flow(Point from, Point to);

    double travelled_ = 0;
};

} // namespace mirrowen
