// The root of one of the two display trees: the stage, or the plain layer above it.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class TreeRoot : public Node {
public:
    TreeRoot() { onStage_ = true; }

    // Runs the per-frame handlers of the nodes that are in the tree now and are still in it when their turn comes.
    void runFrame();

private:
    void collectListening(Node& node);

    std::vector<Ref<Node>> listening_; // kept for its memory
};

} // namespace mirrowen
