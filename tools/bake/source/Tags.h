// The tags and attributes that mean something by themselves. Every other tag must name a shape.
#pragma once

#include <string_view>

namespace mirrowen::bake {

bool isSvgTag(std::string_view tag);
bool isTemplateTag(std::string_view tag);
bool isRigTag(std::string_view tag);

// Placement and paint, which any use of a shape may carry beside its parameters.
bool isGroupAttribute(std::string_view name);

} // namespace mirrowen::bake
