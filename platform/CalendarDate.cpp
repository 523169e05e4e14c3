#include "platform/CalendarDate.h"

namespace
{
constexpr int DAYS_IN_MONTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Weekday shift of each month's first day against a year that begins in March
// (Sakamoto's method), January and February counted with the year before.
constexpr int MONTH_SHIFT[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

// Division rounding down, also for years before year 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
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
    // 64-bit: the leap-day count of a year near the 32-bit limits overflows 32 bits.
    const int64_t year = static_cast<int64_t>(date.year) - (date.month < 3 ? 1 : 0);
    const int64_t days = year + FloorDiv(year, 4) - FloorDiv(year, 100) + FloorDiv(year, 400) +
                         MONTH_SHIFT[date.month - 1] + date.day;
    return static_cast<int>(days - FloorDiv(days, 7) * 7);
}
} // namespace Gregorian
