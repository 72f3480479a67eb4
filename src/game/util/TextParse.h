// Reading the joined texts and the numbers inside them that the server and the local files use.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirrowen {

// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> splitText(std::string_view text, char separator);

// A decimal number with its fraction cut off. Anything else, and a number too large to hold exactly, gives 0.
std::int64_t parseInt64(std::string_view text);
int parseInt(std::string_view text);

} // namespace mirrowen
