// The drawing order of what stands on a game's ground: layer.sortChildren(standsBehind), every kDepthSortFrames.
#pragma once

#include "engine/display/Node.h"

#include <utility>

namespace mirrowen {

inline constexpr int kDepthSortFrames = 10;

// The higher of two is behind, and at one height the one to the right.
inline bool standsBehind(const Node& one, const Node& other)
{
    const auto depth = [](const Node& node) {
        return std::pair(std::floor(node.y() + 0.5), -std::floor(node.x() + 0.5));
    };
    return depth(one) < depth(other);
}

} // namespace mirrowen
