#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date of the proleptic Gregorian calendar, month and day 1-based, with astronomical
// year numbers (year 0 is 1 BC): the one Gregorian calendar of the program. The lunar
// engine, the holiday schedule and the agent work with years 1..9999 (IsValid); the
// month calendar pages through every 32-bit year, which the leap-year rule, the month
// lengths and the weekday cover. Day numbers count whole days from 1970-01-01, so date
// arithmetic and comparison are integer arithmetic.
struct GregorianDate
{
    int32_t year = 0;
    int month = 0;
    int day = 0;

    static bool IsLeapYear(int32_t year);
    // Month 1..12.
    static int DaysInMonth(int32_t year, int month);

    // Years 1..9999, months 1..12, days 1..length of the month.
    bool IsValid() const;
    // For a date of years 1..9999 (the count then fits an int), month 1..12.
    constexpr int DayNumber() const { return static_cast<int>(DaysSince1970(year, month, day)); }
    // 0 = Sunday ... 6 = Saturday; for any year, month 1..12.
    int Weekday() const;
    // YYYY-MM-DD.
    std::string IsoText() const;
    // The date a text of the form YYYY-MM-DD (ten characters, digits where the form has
    // them) writes, not checked for validity; nullopt for a text of any other form.
    static std::optional<GregorianDate> FromIsoText(std::string_view text);

    static GregorianDate FromDayNumber(int dayNumber);

    bool operator==(const GregorianDate& other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
    bool operator!=(const GregorianDate& other) const { return !(*this == other); }

private:
    static constexpr int64_t DAYS_PER_ERA = 146097; // 400 Gregorian years
    static constexpr int64_t DAYS_TO_1970 = 719468; // from 0000-03-01 to 1970-01-01

    // Days before a date of a year that starts on March 1st, so that February comes last.
    static constexpr int DayOfMarchYear(int month, int day)
    {
        const int marchMonth = month > 2 ? month - 3 : month + 9;
        return (153 * marchMonth + 2) / 5 + day - 1;
    }

    // Division rounding down, also for years before year 0.
    static constexpr int64_t FloorDiv(int64_t a, int64_t b)
    {
        const int64_t quotient = a / b;
        return quotient * b > a ? quotient - 1 : quotient;
    }

    // 64-bit: the day count of a year near the 32-bit limits overflows 32 bits.
    static constexpr int64_t DaysSince1970(int64_t year, int month, int day)
    {
        const int64_t marchYear = month <= 2 ? year - 1 : year;
        const int64_t era = FloorDiv(marchYear, 400);
        const int64_t yearOfEra = marchYear - era * 400;
        const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + DayOfMarchYear(month, day);
        return era * DAYS_PER_ERA + dayOfEra - DAYS_TO_1970;
    }
};
