/*
 * Gregorian calendar arithmetic: leap years, month lengths and weekdays. The weekday comes from a
 * count of days since 1 January 1970, which treats each year as starting in March so that the day
 * count grows evenly.
 */
#include "controls/CalendarDate.h"

namespace
{
constexpr int DAYS_IN_MONTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int64_t DAYS_PER_400_YEARS = 146097;
constexpr int64_t DAYS_FROM_0000_03_01_TO_1970_01_01 = 719468;
constexpr int THURSDAY = 4; // 1 January 1970

// Days since 1 January 1970; 64-bit so that every 32-bit year fits.
int64_t DaysSinceEpoch(const CalendarDate& date)
{
    // Count years from March so that the leap day ends the year.
    const int64_t year = static_cast<int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    // Floors the division for negative years: year -1 gives era -1 and yearOfEra 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // Days before the month within a March-based year: March (0) gives 0, April (1) gives 31.
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * DAYS_PER_400_YEARS + dayOfEra - DAYS_FROM_0000_03_01_TO_1970_01_01;
}
} // namespace

namespace Gregorian
{
bool IsLeapYear(int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int32_t year, int month)
{
    if (month == 2 && IsLeapYear(year))
        return 29;
    return DAYS_IN_MONTH[month - 1];
}

int Weekday(const CalendarDate& date)
{
    const int64_t weekday = (DaysSinceEpoch(date) + THURSDAY) % 7;
    // C++ % keeps the dividend's sign, so days before 1970 give a negative remainder; adding 7
    // brings it into 0..6, where 0 is Sunday.
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}
} // namespace Gregorian
