// A span of time as countdowns show it.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace mirrowen {

// "03:05:09". A time that has run out is "00:00:00".
inline std::string clockText(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace mirrowen
