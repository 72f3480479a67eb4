/*
 * Gathers the nodes that have frame handlers before running any, so that handlers can change the
 * tree without disturbing the walk.
 */
#include "engine/display/TreeRoot.h"

namespace mirrowen {

void TreeRoot::runFrame()
{
    listening_.clear();
    collectListening(*this);
    for (const Ref<Node>& node : listening_) {
        if (node && node->onStage()) {
            // Keeps the node alive through its own handlers.
            const auto pinned = node->keepAlive();
            node->enterFrame.emit();
        }
    }
}

void TreeRoot::collectListening(Node& node)
{
    if (!node.enterFrame.empty())
        listening_.emplace_back(node);
    for (const auto& child : node.children())
        if (child->wantsFrames_)
            collectListening(*child);
}

} // namespace mirrowen
