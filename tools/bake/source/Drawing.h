// Expands elements into plain, self-contained SVG. It holds only what they use and names no file,
// so the text itself is the key under which its pixels are cached.
#pragma once

#include "bake/source/Element.h"

#include <functional>

namespace mirrowen::bake {

// Gives the markup of an <animal>, with its feet on the origin.
using AnimalDrawer = std::function<std::string(const Element&)>;

// The markup of the element's children, to go inside an <svg>.
std::string drawChildren(const Element& parent, const AnimalDrawer& drawAnimal = {});
std::string draw(const std::vector<Element>& elements);

// Every drawing numbers its ids from the start, so each needs a prefix of its own before they meet.
std::string withIdPrefix(std::string markup, const std::string& prefix);

} // namespace mirrowen::bake
