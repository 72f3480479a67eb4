/*
 * Copies the chain of parents at once, so later changes to the tree do not alter it.
 */
#include "engine/display/Lineage.h"

#include "engine/display/Node.h"

namespace mirrowen {

Lineage::Lineage(Node& node)
{
    for (Node* next = &node; next; next = next->parent()) {
        nodes_.emplace_back(*next);
        shares_.push_back(next->weak_from_this().lock());
    }
}

bool Lineage::includes(const Node& node) const
{
    return std::ranges::count(nodes_, &node, &Ref<Node>::get) > 0;
}

} // namespace mirrowen
