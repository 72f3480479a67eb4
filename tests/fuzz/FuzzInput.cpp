/*
 * Takes a fuzz input apart from the front, each call continuing where the last one stopped.
 */
#include "fuzz/FuzzInput.h"

namespace mirrowen::fuzz {

std::uint8_t FuzzInput::takeByte()
{
    if (rest_.empty())
        return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
}

std::vector<std::string_view> FuzzInput::takeParts()
{
    std::vector<std::string_view> parts;
    // Two NUL bytes in a row give an empty part, but one at the very end adds none.
    for (std::size_t end = rest_.find('\0'); !rest_.empty(); end = rest_.find('\0')) {
        parts.push_back(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    }
    return parts;
}

} // namespace mirrowen::fuzz
