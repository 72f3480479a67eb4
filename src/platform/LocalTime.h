// A moment as the calendar and the wall clock show it in the device's time zone.
#pragma once

#include <chrono>
#include <cstdint>

namespace mirrowen {

struct LocalTime {
    // A moment beyond the calendar's range counts as its nearer end.
    static LocalTime at(std::int64_t epochSeconds);

    std::int64_t epochSeconds() const;
    std::chrono::weekday weekday() const { return std::chrono::sys_days(date); }

    std::chrono::year_month_day date;
    std::chrono::seconds timeOfDay;
};

} // namespace mirrowen
