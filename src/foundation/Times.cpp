/*
 * Converts between millisecond times counted from year 1 and calendar dates, and derives weekdays,
 * week numbers and day differences from them. A time is first reduced to a whole day number; the
 * calendar functions work on that number, and the clock functions on what remains of the day. The
 * current time and the locale come from the environment.
 */
#include "foundation/Times.h"

#include <array>
#include <string_view>

#include "engine/core/Environment.h"

namespace vorthane {
namespace {

struct Date {
    int year;
    int month;
    int day;
};

// Rounds toward minus infinity, where plain division rounds toward zero. One millisecond before
// year 1 thus falls on day −1 and not on day 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t dayNumber(int64_t time) {
    return floorDiv(time, Times::DAY_MILLISECOND);
}

// Days since 0001-01-01 of a date, and back (after the civil calendar algorithms of H. Hinnant).
int64_t daysOf(int year, int month, int day) {
    // Years are counted from March, which puts the leap day at the end, so January and February
    // belong to the year before.
    const int64_t y = int64_t{year} - (month <= 2);
    const int64_t era = floorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April,
    // 306 for January.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years always have 146097 days. The 306 days from 1 March of year 0 to 1 January of year
    // 1 are taken off, so that 0001-01-01 is day 0.
    return era * 146097 + dayOfEra - 306;
}

Date dateOf(int64_t time) {
    const int64_t z = dayNumber(time) + 306;
    const int64_t era = floorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far before dividing by 365; otherwise the last days of a
    // cycle would count as a further year.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

// 0 for Sunday .. 6 for Saturday; 0001-01-01 was a Monday.
int weekday(int64_t time) {
    // The second remainder lifts negative results into 0 .. 6 for days before year 1.
    return static_cast<int>(((dayNumber(time) + 1) % 7 + 7) % 7);
}

struct WeekRule {
    int firstDay;    // 0 for Sunday, 1 for Monday
    int minimumDays; // days of the first week that must lie in the new year
};

WeekRule regionalWeekRule() {
    const std::string_view locale = environment().locale;
    const size_t underscore = locale.find('_');
    // "de_DE.UTF-8" gives "DE". A locale without an underscore gives an empty country, which
    // matches neither list and gets Monday weeks with the first week starting on 1 January.
    const std::string_view country = underscore == std::string_view::npos ? "" : locale.substr(underscore + 1, 2);
    constexpr std::array FOUR_DAY = {"AT", "BE", "CH", "CZ", "DE", "DK", "ES", "FI", "FR", "GB",
                                     "HU", "IE", "IT", "NL", "NO", "PL", "PT", "RU", "SE", "SK"};
    constexpr std::array SUNDAY = {"BR", "CA", "HK", "IL", "IN", "JP", "KR", "MX", "PH", "SA", "TH", "TW", "US", "ZA"};
    for (std::string_view code : FOUR_DAY)
        if (code == country)
            return {1, 4};
    for (std::string_view code : SUNDAY)
        if (code == country)
            return {0, 1};
    return {1, 1};
}

} // namespace

int64_t Times::getNowTime() {
    return environment().localTime().count() + UNIX_EPOCH;
}

int64_t Times::getTimeAddTime(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    return getNowTime() + days * DAY_MILLISECOND + hours * HOUR_MILLISECOND + minutes * MINUTE_MILLISECOND +
           seconds * SECOND_MILLISECOND;
}

int StaticTimes::getYear(int64_t time) {
    return dateOf(time).year;
}
int StaticTimes::getMonth(int64_t time) {
    return dateOf(time).month;
}
int StaticTimes::getDay(int64_t time) {
    return dateOf(time).day;
}
int StaticTimes::getDate(int64_t time) {
    return weekday(time) + 1;
}

int StaticTimes::getHour(int64_t time) {
    // The day number is rounded down, so the rest of the day is not negative even before year 1.
    return static_cast<int>((time - dayNumber(time) * Times::DAY_MILLISECOND) / Times::HOUR_MILLISECOND);
}

int StaticTimes::getMinute(int64_t time) {
    return static_cast<int>((time - dayNumber(time) * Times::DAY_MILLISECOND) / Times::MINUTE_MILLISECOND % 60);
}

int StaticTimes::getWeekOfYear(int64_t time) {
    const WeekRule rule = regionalWeekRule();
    const Date date = dateOf(time);
    const int64_t dayOfYear = dayNumber(time) - daysOf(date.year, 1, 1);
    // The weekday of 1 January, found by stepping back from the given day: a Wednesday (3) with
    // nine days before it in the year gives 1, a Monday.
    const int firstOfYear = static_cast<int>(((weekday(time) - dayOfYear) % 7 + 7) % 7);
    if (rule.minimumDays <= 1) {
        // The days of the first week that lie before 1 January. With Sunday weeks and 1 January on
        // a Wednesday this is 3, so Sunday the 5th gives (4 + 3) / 7 + 1 = 2.
        const int offset = (firstOfYear - rule.firstDay + 7) % 7;
        return static_cast<int>((dayOfYear + offset) / 7 + 1);
    }
    // The day on which week 1 starts, relative to 1 January. For Monday weeks of four days, a
    // Friday gives 3, so week 1 starts on the 4th; a Wednesday gives 5, which becomes −2, so it
    // starts on 30 December.
    int offset = (rule.firstDay - firstOfYear + 7) % 7;
    if (offset != 0 && offset >= rule.minimumDays)
        offset -= 7;
    // Negative before week 1; the recursion then goes to 31 December of the year before and ends
    // there. Late December days stay in their own year's count and can give 53.
    const int64_t day = dayOfYear - offset;
    if (day >= 0)
        return static_cast<int>(day / 7 + 1);
    // The first days of a year that belong to the last week of the one before.
    return getWeekOfYear(time - (dayOfYear + 1) * Times::DAY_MILLISECOND);
}

// From 23:59 to 00:01 the next day is 1; the result is negative when the second time lies on an
// earlier day.
int StaticTimes::getDifferenceOfDate(int64_t earlier, int64_t later) {
    return static_cast<int>(dayNumber(later) - dayNumber(earlier));
}

int StaticTimes::getDifferenceOfDate(int year1, int month1, int day1, int year2, int month2, int day2) {
    return static_cast<int>(daysOf(year2, month2, day2) - daysOf(year1, month1, day1));
}

int64_t StaticTimes::getTime(int year, int month, int day) {
    return daysOf(year, month, day) * Times::DAY_MILLISECOND;
}

} // namespace vorthane
