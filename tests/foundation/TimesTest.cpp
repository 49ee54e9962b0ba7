/*
 * Checks the calendar sums on times counted in milliseconds from the first day of year 1. Most
 * calls depend only on their arguments, but the current time and the region's rule for weeks come
 * from the environment, so those tests set it before they ask.
 */
#include "foundation/Times.h"

#include <gtest/gtest.h>

#include "engine/core/Environment.h"

namespace vorthane {
namespace {

TEST(StaticTimes, ReadsTimeZeroAsTheFirstDay) {
    EXPECT_EQ(StaticTimes::getYear(0), 1);
    EXPECT_EQ(StaticTimes::getMonth(0), 1);
    EXPECT_EQ(StaticTimes::getDay(0), 1);
    EXPECT_EQ(StaticTimes::getHour(0), 0);
    EXPECT_EQ(StaticTimes::getMinute(0), 0);
    // Weekdays count from Sunday as 1, so that first day is a Monday.
    EXPECT_EQ(StaticTimes::getDate(0), 2);
}

TEST(StaticTimes, SplitsDatesAndCountsCalendarDays) {
    // The day before a leap day: one day on is 29 February, two days on is March.
    const int64_t morning = StaticTimes::getTime(2024, 2, 28) + 9 * Times::HOUR_MILLISECOND + 5 * 60000;
    EXPECT_EQ(StaticTimes::getYear(morning), 2024);
    EXPECT_EQ(StaticTimes::getMonth(morning), 2);
    EXPECT_EQ(StaticTimes::getDay(morning), 28);
    EXPECT_EQ(StaticTimes::getHour(morning), 9);
    EXPECT_EQ(StaticTimes::getMinute(morning), 5);
    EXPECT_EQ(StaticTimes::getDay(morning + Times::DAY_MILLISECOND), 29);
    EXPECT_EQ(StaticTimes::getMonth(morning + 2 * Times::DAY_MILLISECOND), 3);

    const int64_t midnight = StaticTimes::getTime(2026, 12, 29);
    // Midnights are counted, not hours: one millisecond across midnight makes a day, while almost
    // 24 hours within one date make none. Going backwards gives a negative count.
    EXPECT_EQ(StaticTimes::getDifferenceOfDate(midnight - 1, midnight), 1);
    EXPECT_EQ(StaticTimes::getDifferenceOfDate(midnight, midnight + Times::DAY_MILLISECOND - 1), 0);
    EXPECT_EQ(StaticTimes::getDifferenceOfDate(midnight, midnight - 1), -1);
    EXPECT_EQ(StaticTimes::getDifferenceOfDate(2025, 12, 31, 2026, 1, 1), 1);
    // The same dates lie two days apart in a leap year and one day apart in the year before.
    EXPECT_EQ(StaticTimes::getDifferenceOfDate(2024, 2, 28, 2024, 3, 1), 2);
    EXPECT_EQ(StaticTimes::getDifferenceOfDate(2023, 2, 28, 2023, 3, 1), 1);

    EXPECT_EQ(StaticTimes::getDate(StaticTimes::getTime(2026, 12, 27)), 1); // a Sunday
    EXPECT_EQ(StaticTimes::getDate(StaticTimes::getTime(2026, 12, 26)), 7); // a Saturday
}

TEST(Times, ReadsTheEnvironmentsClock) {
    // 2026-03-02 09:00 local, as the scripted player sets it.
    environment().scriptedTime = std::chrono::seconds(1772442000);
    const int64_t now = Times::getNowTime();
    EXPECT_EQ(StaticTimes::getYear(now), 2026);
    EXPECT_EQ(StaticTimes::getMonth(now), 3);
    EXPECT_EQ(StaticTimes::getDay(now), 2);
    EXPECT_EQ(StaticTimes::getHour(now), 9);
    // The arguments are days, hours, minutes and seconds. The sums match now exactly because the
    // scripted clock does not run on between the calls.
    EXPECT_EQ(Times::getTimeAddTime(0, 0, 30, 0), now + 1'800'000);
    EXPECT_EQ(Times::getTimeAddTime(1, 2, 0, 3), now + Times::DAY_MILLISECOND + 2 * Times::HOUR_MILLISECOND + 3000);
}

TEST(StaticTimes, CountsWeeksByTheRegionsRule) {
    environment().locale = "en_US";
    // 2026-01-01 is a Thursday: in a Sunday-first, one-day rule its week is week 1, and 2026-01-04 starts week 2.
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2026, 1, 1)), 1);
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2026, 1, 3)), 1);
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2026, 1, 4)), 2);
    // Week 2 starts on 4 January and week 53 on 27 December, 51 weeks later.
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2026, 12, 31)), 53);
}

// Weeks start on Monday here and belong to the year that holds at least four of their days. The
// week of 1 January 2026 has Thursday to Sunday in the new year, just enough for week 1.
TEST(StaticTimes, CountsWeeksByTheFourDayRule) {
    environment().locale = "de_DE";
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2026, 1, 1)), 1);
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2026, 1, 5)), 2);
    // 2027-01-01 is a Friday, so it lies in the last week of 2026.
    EXPECT_EQ(StaticTimes::getWeekOfYear(StaticTimes::getTime(2027, 1, 1)), 53);
}

} // namespace
} // namespace vorthane
