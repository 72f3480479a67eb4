// A node and the ancestors that it has at one moment, innermost first: the way that an event bubbles.
// It keeps them alive. One that no shared pointer holds cannot be kept, and its reference empties if it dies.
#pragma once

#include "platform/Owner.h"

#include <vector>

namespace mirrowen {

class Node;

class Lineage {
public:
    explicit Lineage(Node& node);

    const std::vector<Ref<Node>>& nodes() const { return nodes_; }
    bool includes(const Node& node) const;

private:
    std::vector<Ref<Node>> nodes_;
    std::vector<std::shared_ptr<Node>> shares_;
};

} // namespace mirrowen
