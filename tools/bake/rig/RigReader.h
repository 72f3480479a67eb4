// Reads <rig> elements (docs/rigs.md): sorts what they hold into bones, drawings and animations.
#pragma once

#include "bake/rig/RigPack.h"
#include "bake/source/Element.h"

namespace mirrowen::bake {

// Adds every rig among the element's children, and in the shapes that they use.
void readRigs(const Element& parent, RigPack& pack);

} // namespace mirrowen::bake
