// The functions that expressions can call: arithmetic, colours, lists and lettering.
#pragma once

#include "bake/source/Expression.h"

namespace mirrowen::bake {

Value callFunction(std::string_view name, const std::vector<Value>& arguments, const Variables& variables);

} // namespace mirrowen::bake
