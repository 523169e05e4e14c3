#include "platform/Clock.h"

#include "platform/SystemClock.h"

namespace
{
constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 9999;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_MINUTE = 60;

Clock* g_pClock = nullptr;

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    // Days of January .. December in a common year.
    static const int DAYS[MONTHS_PER_YEAR] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Sakamoto's method for the Gregorian calendar: 0 = Sunday.
int WeekdayOf(int year, int month, int day)
{
    // Offsets of the months, with January and February counted in the year before.
    static const int OFFSETS[MONTHS_PER_YEAR] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3)
        year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + OFFSETS[month - 1] + day) % 7;
}

bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}
} // namespace

bool operator==(const LocalTime& a, const LocalTime& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.weekday == b.weekday &&
           a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

bool operator!=(const LocalTime& a, const LocalTime& b)
{
    return !(a == b);
}

LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    const bool hasWeekday = InRange(month, 1, MONTHS_PER_YEAR) && year > 0;
    return {year, month, day, hasWeekday ? WeekdayOf(year, month, day) : 0, hour, minute, second};
}

bool IsValidLocalTime(const LocalTime& time)
{
    return InRange(time.year, FIRST_YEAR, LAST_YEAR) && InRange(time.month, 1, MONTHS_PER_YEAR) &&
           InRange(time.day, 1, DaysInMonth(time.year, time.month)) &&
           InRange(time.hour, 0, HOURS_PER_DAY - 1) && InRange(time.minute, 0, MINUTES_PER_HOUR - 1) &&
           InRange(time.second, 0, SECONDS_PER_MINUTE - 1);
}

Clock& CurrentClock()
{
    static SystemClock systemClock;
    return g_pClock != nullptr ? *g_pClock : systemClock;
}

void SetCurrentClock(Clock* clock)
{
    g_pClock = clock;
}
