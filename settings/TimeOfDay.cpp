/*
 * Parses and writes the alarm's "hour:minute" text. ParseTimeOfDay splits at the first colon, has
 * SmallNumber check each side, then checks the ranges. FormatTimeOfDay joins the two numbers
 * without padding.
 */
#include "settings/TimeOfDay.h"

namespace
{
constexpr char SEPARATOR = ':';
constexpr std::size_t MAX_DIGITS = 2;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;

// A number of one or two digits and nothing else.
std::optional<int> SmallNumber(std::string_view digits)
{
    // An empty side, as in ":5", fails here, and so does a third digit, as in "007". The two-digit
    // cap also keeps the sum below 100.
    if (digits.empty() || digits.size() > MAX_DIGITS)
        return std::nullopt;
    int number = 0;
    for (const char c : digits)
    {
        // Signs and spaces fail as well, so " 7" and "+7" are rejected.
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}
} // namespace

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text)
{
    const std::size_t separator = text.find(SEPARATOR);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> hour = SmallNumber(text.substr(0, separator));
    // This part runs to the end of the text, so a second colon is read as a non-digit: "7:5:0"
    // gives "5:0", which fails.
    const std::optional<int> minute = SmallNumber(text.substr(separator + 1));
    // Both parts can be two-digit numbers and still be out of range: "24:00" and "7:60" fail here.
    if (!hour || !minute || *hour > LAST_HOUR || *minute > LAST_MINUTE)
        return std::nullopt;
    return TimeOfDay{*hour, *minute};
}

std::string FormatTimeOfDay(int hour, int minute)
{
    return std::to_string(hour) + SEPARATOR + std::to_string(minute);
}
