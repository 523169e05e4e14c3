/*
 * Implements the calendar arithmetic of GregorianDate: validity, weekday, ISO text in both
 * directions and the conversion from a day number back to a date. Day numbers come from the
 * header's DaysSince1970, which counts in years that start on March 1st so that the leap day falls
 * last; FromDayNumber runs the same scheme backwards, and Weekday builds on the same count.
 * Parsing checks only the YYYY-MM-DD shape and leaves range checks to IsValid.
 */
#include "platform/GregorianDate.h"

#include <array>
#include <cassert>
#include <cctype>
#include <charconv>

namespace
{
constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int DAYS_PER_WEEK = 7;
constexpr int WEEKDAY_OF_DAY_ZERO = 4; // 1970-01-01 was a Thursday (0 = Sunday)

// Month lengths, index = month - 1; February's is that of a common year.
constexpr std::array<int, MONTHS_PER_YEAR> MONTH_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int FEBRUARY = 2;

// Appends a number as "%0<width>d" writes it: the sign, then the digits padded with
// zeros to the width, the sign included. Faster than the printf family, which counts
// when a tool prints every day of the calendar.
void AppendZeroPadded(std::string& text, int number, std::size_t width)
{
    std::array<char, 12> digits; // the longest int, sign included
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    const char* first = digits.data();
    // The minus sign goes out first and takes one place of the width, so -5 with width 4 becomes
    // "-005"; 12 with width 4 becomes "0012", and 12345 stays "12345", since nothing is cut.
    if (number < 0)
    {
        text += *first++;
        width = width > 0 ? width - 1 : 0;
    }
    const auto length = static_cast<std::size_t>(end - first);
    if (length < width)
        text.append(width - length, '0');
    text.append(first, end);
}

constexpr std::string_view ISO_PATTERN = "dddd-dd-dd"; // d = a decimal digit

bool MatchesIsoPattern(std::string_view text)
{
    if (text.size() != ISO_PATTERN.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool isDigit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // A 'd' place takes any decimal digit; any other place must hold that exact character.
        if (ISO_PATTERN[i] == 'd' ? !isDigit : text[i] != ISO_PATTERN[i])
            return false;
    }
    return true;
}

// Only called on slices that MatchesIsoPattern has shown to be digits, so there is no sign or
// overflow to handle.
int NumberOfDigits(std::string_view digits)
{
    int value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}
} // namespace

bool GregorianDate::IsLeapYear(int32_t year)
{
    // Only zero remainders are tested, so C++'s truncating % also answers rightly for negative
    // years: -4 and -400 are leap years, -100 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int GregorianDate::DaysInMonth(int32_t year, int month)
{
    assert(month >= 1 && month <= MONTHS_PER_YEAR);
    if (month == FEBRUARY && IsLeapYear(year))
        return MONTH_DAYS[FEBRUARY - 1] + 1;
    return MONTH_DAYS[static_cast<std::size_t>(month - 1)];
}

bool GregorianDate::IsValid() const
{
    // The month range is checked before DaysInMonth is reached, so short-circuiting keeps its
    // assertion from firing.
    return year >= MIN_YEAR && year <= MAX_YEAR && month >= 1 && month <= MONTHS_PER_YEAR && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int GregorianDate::Weekday() const
{
    // Shifts the count so that 1970-01-01 falls on 4; FloorDiv keeps the remainder in 0..6 before
    // 1970: 1969-12-27 is day -5, days = -1, and -1 - (-1) * 7 = 6, a Saturday.
    const int64_t days = DaysSince1970(year, month, day) + WEEKDAY_OF_DAY_ZERO;
    return static_cast<int>(days - FloorDiv(days, DAYS_PER_WEEK) * DAYS_PER_WEEK);
}

std::string GregorianDate::IsoText() const
{
    std::string text;
    AppendZeroPadded(text, year, 4);
    text += '-';
    AppendZeroPadded(text, month, 2);
    text += '-';
    AppendZeroPadded(text, day, 2);
    return text;
}

std::optional<GregorianDate> GregorianDate::FromIsoText(std::string_view text)
{
    if (!MatchesIsoPattern(text))
        return std::nullopt;
    // The fields are taken as written: "2023-02-30" gives day 30 of February, for IsValid to
    // reject.
    return GregorianDate{NumberOfDigits(text.substr(0, 4)), NumberOfDigits(text.substr(5, 2)),
                         NumberOfDigits(text.substr(8, 2))};
}

// Reverses DaysSince1970: shifts the count to start on 0000-03-01, splits it into 400-year eras
// and a day within the era, finds the year and the day of a March-based year, then month and day,
// and moves January and February into the next calendar year. For day 0: shifted 719468, era 4,
// dayOfEra 135080, yearOfEra 369, dayOfYear 306, marchMonth 10, so month 1, day 1, year 369 + 1600
// + 1 = 1970.
GregorianDate GregorianDate::FromDayNumber(int dayNumber)
{
    const int64_t shifted = dayNumber + DAYS_TO_1970;
    const int era = static_cast<int>(FloorDiv(shifted, DAYS_PER_ERA));
    const int dayOfEra = static_cast<int>(shifted - era * DAYS_PER_ERA);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int marchMonth = (5 * dayOfYear + 2) / 153;
    GregorianDate date;
    // March-based months 0..9 are March to December; 10 and 11 are January and February.
    date.month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    date.day = dayOfYear - DayOfMarchYear(date.month, 1) + 1;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}
