/*
 * Turns a moment into a day or week number by reading it as local wall-clock time first, so that
 * both change at local hours.
 */
#include "server/Calendar.h"

#include "platform/LocalTime.h"

namespace mirrowen::server {
namespace {

// Counted from 1 January 1970, which was a Thursday.
constexpr std::chrono::hours kWeekStart{2};

std::chrono::seconds localTime(std::int64_t epochSeconds)
{
    const LocalTime time = LocalTime::at(epochSeconds);
    return std::chrono::sys_days(time.date).time_since_epoch() + time.timeOfDay;
}

} // namespace

int dayAt(std::int64_t epochSeconds)
{
    return static_cast<int>(std::chrono::floor<std::chrono::days>(localTime(epochSeconds)).count());
}

int weekAt(std::int64_t epochSeconds)
{
    // Local 1 January 1970 at 01:59 gives week -1 and 02:00 gives week 0, since floor rounds down
    // below zero too.
    return static_cast<int>(std::chrono::floor<std::chrono::weeks>(localTime(epochSeconds) - kWeekStart).count());
}

} // namespace mirrowen::server
