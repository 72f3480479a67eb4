// Reads <frame> elements: their sizes, their sequences and languages, and the names that follow from those.
#pragma once

#include "bake/picture/Sprite.h"
#include "bake/source/Drawing.h"

namespace mirrowen::bake {

// The box that an element's `w`, `h`, `origin` and `density` describe.
FrameBox readFrameBox(const Element& element, double defaultDensity);

// Every frame among the element's children, and in the shapes that they use.
std::vector<Frame> readFrames(const Element& parent, std::string_view group, double defaultDensity,
                              const AnimalDrawer& drawAnimal = {});

} // namespace mirrowen::bake
