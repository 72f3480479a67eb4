// Expands elements into plain, self-contained SVG. It holds only what they use and names no file,
// so the text itself is the key under which its pixels are cached.
#pragma once

#include "bake/source/Element.h"

namespace mirrowen::bake {

// The markup of the element's children, to go inside an <svg>.
std::string drawChildren(const Element& parent);
std::string draw(const std::vector<Element>& elements);

} // namespace mirrowen::bake
