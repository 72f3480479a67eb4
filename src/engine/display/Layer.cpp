/*
 * Emits one frame to a tree, parents before children, from a list gathered beforehand.
 */
#include "engine/display/Layer.h"

namespace mirrowen {

void Layer::runFrame()
{
    listening_.clear();
    collectListening(*this);
    for (const Ref<Node>& node : listening_) {
        // A handler that ran earlier may have destroyed or removed this node.
        if (node && node->onStage()) {
            const auto pinned = node->keepAlive();
            node->enterFrame.emit();
        }
    }
}

void Layer::collectListening(Node& node)
{
    if (!node.enterFrame.empty())
        listening_.emplace_back(node);
    for (const auto& child : node.children())
        collectListening(*child);
}

} // namespace mirrowen
