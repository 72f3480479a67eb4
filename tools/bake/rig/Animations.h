// Reads <animation> elements, with their moves and cues, once all the bones of a rig are known.
#pragma once

#include "bake/source/Element.h"
#include "engine/skeleton/SkeletonData.h"

namespace mirrowen::bake {

// The names of each bone's looks, in the order of its pictures.
using LookNames = std::vector<std::vector<std::string>>;

// The skeleton's animation of that name, which is added as a still pose if it is new.
AnimationData& animationNamed(SkeletonData& skeleton, const std::string& name);

// Elements of one name make one animation together.
void readAnimations(const std::vector<Element>& elements, const LookNames& looks, SkeletonData& skeleton);

} // namespace mirrowen::bake
