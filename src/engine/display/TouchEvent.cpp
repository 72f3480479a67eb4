/*
 * Converts touch positions from stage coordinates into a node's own and finds touches by phase;
 * movement is the difference of two converted points, so the node's offset cancels out.
 */
#include "engine/display/TouchEvent.h"

#include "engine/display/Node.h"

namespace mirrowen {

Point Touch::locationIn(const Node& space) const
{
    return space.stageToLocal(position);
}

Point Touch::previousLocationIn(const Node& space) const
{
    return space.stageToLocal(previous);
}

Point Touch::movementIn(const Node& space) const
{
    return locationIn(space) - previousLocationIn(space);
}

const Touch* TouchEvent::find(TouchPhase phase) const
{
    const auto found = std::ranges::find(touches_, phase, &Touch::phase);
    return found == touches_.end() ? nullptr : &*found;
}

} // namespace mirrowen
