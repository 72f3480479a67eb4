// Follows each finger from its beginning to its end, and tells the nodes that it began on.
// Beginnings and ends are told at once. Moves wait for the frame, so that two fingers move in one event.
#pragma once

#include "engine/display/Lineage.h"
#include "engine/display/TouchEvent.h"

namespace mirrowen {

class TouchDispatcher {
public:
    void begin(int id, Point position, Node& target);

    // These two ignore a finger that is not down.
    void move(int id, Point position);
    void end(int id, Point position);

    void deliverMoves();

    // Ends, as cancelled, the touches that began in a tree. Inside a touch handler that follows the running event.
    void cancel(const Node& root);

    // Forgets every touch without telling anyone.
    void clear() { fingers_.clear(); }

private:
    struct Finger {
        Touch touch;
        Lineage lineage;
        Point latest; // where it is, told or not
        bool doomed = false;

        void change(TouchPhase phase);
    };

    Finger* find(int id);
    void deliver();
    void deliverChanges();
    std::vector<Ref<Node>> nodesToTell() const;

    std::vector<Finger> fingers_;
    bool delivering_ = false;
};

} // namespace mirrowen
