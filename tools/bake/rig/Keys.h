// The keyframe notation of a <move> (docs/rigs.md): "0 -20 0", "0:0 30:-20/out 100:0/bounce" and "~8".
#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <functional>

namespace mirrowen::bake {

// Nothing for "jump". Throws ValueError for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);

struct KeyNotation {
    double neutral = 0;       // what a wave swings round, and what late keys start from
    std::optional<Ease> ease; // of keys that name none
    std::function<double(const std::string&)> valueOf;
};

// The keys, with times from 0 to 1. Throws ValueError.
std::vector<Track::Key> parseKeys(const std::string& text, const KeyNotation& notation);

} // namespace mirrowen::bake
