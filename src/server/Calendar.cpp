#include "server/Calendar.h"

#include <chrono>
#include <ctime>

namespace mirrowen::server {
namespace {

// Counted from 1 January 1970, which was a Thursday.
constexpr std::chrono::hours kWeekStart{2};

std::chrono::seconds localTime(std::time_t epochSeconds)
{
    std::tm calendar{};
    localtime_r(&epochSeconds, &calendar);
    return std::chrono::seconds(epochSeconds + calendar.tm_gmtoff);
}

} // namespace

int dayAt(std::int64_t epochSeconds)
{
    return static_cast<int>(std::chrono::floor<std::chrono::days>(localTime(epochSeconds)).count());
}

int weekAt(std::int64_t epochSeconds)
{
    return static_cast<int>(std::chrono::floor<std::chrono::weeks>(localTime(epochSeconds) - kWeekStart).count());
}

} // namespace mirrowen::server
