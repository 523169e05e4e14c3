/*
 * Implements the LocalTime helpers and the replaceable current clock. MakeLocalTime fills in the
 * weekday from GregorianDate, and IsValidLocalTime checks each field in turn. CurrentClock returns
 * the clock set through SetCurrentClock, or else a SystemClock built on first use and kept for the
 * life of the program.
 */
#include "platform/Clock.h"

#include "platform/GregorianDate.h"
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
    // The weekday is asked for only with a month of 1..12 and a positive year; otherwise, as for
    // year 0 or month 13, it is stored as 0.
    const bool hasWeekday = InRange(month, 1, MONTHS_PER_YEAR) && year > 0;
    return {year, month, day, hasWeekday ? GregorianDate{year, month, day}.Weekday() : 0, hour, minute, second};
}

bool IsValidLocalTime(const LocalTime& time)
{
    // The month is checked before DaysInMonth is called, so the short-circuit of && keeps an
    // out-of-range month from reaching it.
    return InRange(time.year, FIRST_YEAR, LAST_YEAR) && InRange(time.month, 1, MONTHS_PER_YEAR) &&
           InRange(time.day, 1, GregorianDate::DaysInMonth(time.year, time.month)) &&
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
