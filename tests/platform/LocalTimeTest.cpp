/*
 * Converts between UTC seconds and the local date and time of day under a fixed time zone.
 */
#include "platform/LocalTime.h"

#include "platform/ManualClock.h"

#include <gtest/gtest.h>

namespace mirrowen {
namespace {

using namespace std::chrono;

TEST(LocalTime, FollowsTheDevicesTimeZoneBothWays)
{
    // POSIX counts the offset westwards, so KST-9 is nine hours ahead: Friday 18:00 UTC is
    // Saturday 03:00.
    setenv("TZ", "KST-9", 1);
    const std::int64_t fridayEveningUtc = ManualClock::kDefaultStart + 6 * 3600;

    LocalTime local = LocalTime::at(fridayEveningUtc);
    EXPECT_EQ(local.date, 2027y / January / 16);
    EXPECT_EQ(local.weekday(), Saturday);
    EXPECT_EQ(local.timeOfDay, 3h);

    local.timeOfDay = 2h;
    EXPECT_EQ(local.epochSeconds(), fridayEveningUtc - 3600);
    EXPECT_TRUE(LocalTime::at(std::numeric_limits<std::int64_t>::max()).date.ok());
}

} // namespace
} // namespace mirrowen
