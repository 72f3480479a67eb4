/*
 * Converts between epoch seconds and a calendar date with a time of day through the C library's
 * local time, and shifts between std::tm's way of counting and chrono's: 2027 is tm_year 127 and
 * January is tm_mon 0.
 */
#include "platform/LocalTime.h"

#include <algorithm>
#include <ctime>

namespace mirrowen {

namespace {

using namespace std::chrono;

constexpr int kFirstYear = 1900;                      // from which std::tm counts
constexpr std::int64_t kLastMoment = 253'402'300'799; // the end of the year 9999

} // namespace

LocalTime LocalTime::at(std::int64_t epochSeconds)
{
    const std::time_t moment = std::clamp(epochSeconds, -kLastMoment, kLastMoment);
    std::tm parts{};
    // localtime_r() need not read the time zone setting itself, so it is read here first.
    tzset();
    localtime_r(&moment, &parts);
    return {year(parts.tm_year + kFirstYear) / (parts.tm_mon + 1) / parts.tm_mday,
            hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec)};
}

std::int64_t LocalTime::epochSeconds() const
{
    const hh_mm_ss clock(timeOfDay);
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - kFirstYear;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(clock.hours().count());
    parts.tm_min = static_cast<int>(clock.minutes().count());
    parts.tm_sec = static_cast<int>(clock.seconds().count());
    // Leaves it to mktime() to find whether summer time applies at that moment.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

} // namespace mirrowen
