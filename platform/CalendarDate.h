#pragma once

#include <cstdint>

// A day of the proleptic Gregorian calendar with astronomical year numbers (year 0 is
// 1 BC), for every 32-bit year: the month calendar pages through years without bounds.
struct CalendarDate
{
    int32_t year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..DaysInMonth

    bool operator==(const CalendarDate& other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
    bool operator!=(const CalendarDate& other) const { return !(*this == other); }
};

namespace Gregorian
{
bool IsLeapYear(int32_t year);
int DaysInMonth(int32_t year, int month);
// 0 = Sunday ... 6 = Saturday.
int Weekday(const CalendarDate& date);
} // namespace Gregorian
