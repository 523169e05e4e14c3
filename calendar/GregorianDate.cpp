/*
 * Carries out the date checks and conversions of GregorianDate that are not inline: validity
 * against month lengths from CLunarDay, the weekday from the day number, the ISO text, and the
 * inverse of DayNumber, which works in March-based years so that a leap day falls at a year's end.
 */
#include "calendar/GregorianDate.h"

#include "calendar/CLunarDay.h"

#include <cstdio>

namespace
{
constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;
constexpr int WEEKDAY_OF_DAY_ZERO = 4;  // 1970-01-01 was a Thursday (0 = Sunday)
} // namespace

bool GregorianDate::IsValid() const
{
    // SolarMonthDays is given a 0-based month, hence month - 1.
    return year >= MIN_YEAR && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 &&
           day <= CLunarDay::SolarMonthDays(year, month - 1);
}

int GregorianDate::DayOfWeek() const
{
    const int weekday = (DayNumber() + WEEKDAY_OF_DAY_ZERO) % 7;
    // The remainder is negative before 1970, so it is shifted into 0..6. Day 0 gives (0 + 4) % 7 =
    // 4, then 5, a Thursday.
    return (weekday < 0 ? weekday + 7 : weekday) + 1;
}

std::string GregorianDate::IsoText() const
{
    char text[sizeof "-2147483648-2147483648-2147483648"];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

GregorianDate GregorianDate::FromDayNumber(int dayNumber)
{
    const int shifted = dayNumber + DAYS_TO_1970;
    // Floor division, so negative day counts fall in the era before. Tracing day 0: shifted
    // 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, marchMonth 10, month 1, day 1.
    const int era = (shifted >= 0 ? shifted : shifted - DAYS_PER_ERA + 1) / DAYS_PER_ERA;
    const int dayOfEra = shifted - era * DAYS_PER_ERA;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int marchMonth = (5 * dayOfYear + 2) / 153;
    GregorianDate date;
    date.month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    date.day = dayOfYear - DayOfMarchYear(date.month, 1) + 1;
    // January and February close a March-based year, so they belong to the next calendar year: 369
    // + 1600 + 1 = 1970.
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}
