// The {expressions} of the art sources, as docs/art.md describes them. Faults throw ValueError.
#pragma once

#include "bake/source/Value.h"

#include <functional>

namespace mirrowen::bake {

// Gives a variable's value, or throws.
using Variables = std::function<Value(std::string_view name)>;

// The text with each {expression} replaced. One that is a single expression keeps its full precision.
Value interpolate(std::string_view text, const Variables& variables);

} // namespace mirrowen::bake
