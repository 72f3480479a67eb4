// Between UTF-8 from anywhere and characters that are safe to count and to set.
#pragma once

#include <string>
#include <string_view>

namespace mirrowen {

// Drops invalid bytes and control characters. Every kind of line end becomes "\n", and a tab a space.
std::u32string decodeText(std::string_view utf8);

std::string encodeUtf8(std::u32string_view characters);

} // namespace mirrowen
