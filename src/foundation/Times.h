#pragma once

#include <cstdint>

namespace vorthane {

/// Every time outside a battle: milliseconds of the local wall clock since the start of 1 January of year 1
/// (proleptic Gregorian), so that stored times, expiry checks and day changes share one scale.
struct Times {
    static constexpr int64_t SECOND_MILLISECOND = 1000;
    static constexpr int64_t MINUTE_MILLISECOND = 60000;
    static constexpr int64_t HOUR_MILLISECOND = 3600000;
    static constexpr int64_t DAY_MILLISECOND = 86400000;
    /// 1970-01-01 on this scale.
    static constexpr int64_t UNIX_EPOCH = 719162 * DAY_MILLISECOND;

    static int64_t getNowTime();
    static int64_t getTimeAddTime(int64_t days, int64_t hours, int64_t minutes, int64_t seconds);
};

/// Calendar parts of a time value, read as a local date and time.
struct StaticTimes {
    static int getYear(int64_t time);
    static int getMonth(int64_t time);
    static int getDay(int64_t time);
    /// The day of the week, 1 for Sunday .. 7 for Saturday.
    static int getDate(int64_t time);
    static int getHour(int64_t time);
    static int getMinute(int64_t time);
    /// The week of the year under the desktop's regional rules, fixed for the process at the first call.
    static int getWeekOfYear(int64_t time);
    /// Calendar days from the first date to the second, times of day ignored.
    static int getDifferenceOfDate(int64_t earlier, int64_t later);
    static int getDifferenceOfDate(int year1, int month1, int day1, int year2, int month2, int day2);
    /// The time value of midnight at the start of a date.
    static int64_t getTime(int year, int month, int day);
};

} // namespace vorthane
