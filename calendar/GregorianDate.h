#pragma once

#include <optional>
#include <string>
#include <string_view>

// A date of the proleptic Gregorian calendar, month and day 1-based. Day numbers count
// whole days from 1970-01-01, so date arithmetic and comparison are integer arithmetic.
struct GregorianDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    // Years 1..9999, months 1..12, days 1..length of the month.
    bool IsValid() const;
    // Only for a valid date.
    constexpr int DayNumber() const;
    // 1 = Sunday ... 7 = Saturday; only for a valid date.
    int DayOfWeek() const;
    // YYYY-MM-DD.
    std::string IsoText() const;
    // The date a text of the form YYYY-MM-DD (ten characters, digits where the form has
    // them) writes, not checked for validity; nullopt for a text of any other form.
    static std::optional<GregorianDate> FromIsoText(std::string_view text);

    static GregorianDate FromDayNumber(int dayNumber);

private:
    static constexpr int DAYS_PER_ERA = 146097; // 400 Gregorian years
    static constexpr int DAYS_TO_1970 = 719468; // from 0000-03-01 to 1970-01-01

    // Days before a date of a year that starts on March 1st, so that February comes last.
    static constexpr int DayOfMarchYear(int month, int day)
    {
        const int marchMonth = month > 2 ? month - 3 : month + 9;
        return (153 * marchMonth + 2) / 5 + day - 1;
    }
};

constexpr int GregorianDate::DayNumber() const
{
    const int marchYear = month <= 2 ? year - 1 : year;
    const int era = marchYear / 400;
    const int yearOfEra = marchYear - era * 400;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + DayOfMarchYear(month, day);
    return era * DAYS_PER_ERA + dayOfEra - DAYS_TO_1970;
}
