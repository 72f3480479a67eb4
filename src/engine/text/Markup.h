// The little HTML that texts may hold: <font color>, and nothing else.
#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

struct TextRun {
    std::u32string characters;
    std::optional<Color> color; // nothing: the field's own

    bool operator==(const TextRun&) const = default;
};

// Unknown tags are dropped. A "<" or ">" that is no part of a tag is text.
std::vector<TextRun> parseMarkup(std::string_view markup);

} // namespace mirrowen
