#include "DateArgument.h"

#include "calendar/CLunarDay.h"

#include <cctype>

namespace
{
constexpr std::string_view DATE_PATTERN = "dddd-dd-dd"; // d = a decimal digit

bool MatchesPattern(std::string_view text)
{
    if (text.size() != DATE_PATTERN.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool isDigit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (DATE_PATTERN[i] == 'd' ? !isDigit : text[i] != DATE_PATTERN[i])
            return false;
    }
    return true;
}

int Number(std::string_view digits)
{
    int value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}
} // namespace

DateArgument DateArgument::Parse(std::string_view text)
{
    DateArgument argument;
    if (!MatchesPattern(text))
    {
        argument.error = "not a date of the form YYYY-MM-DD";
        return argument;
    }
    argument.date = {Number(text.substr(0, 4)), Number(text.substr(5, 2)), Number(text.substr(8, 2))};
    if (!argument.date.IsValid())
        argument.error = "no such date";
    else if (!CLunarDay::Supports(argument.date))
        argument.error = "outside the supported range " + CLunarDay::FIRST_SUPPORTED_DATE.IsoText() + " to " +
                         CLunarDay::LAST_SUPPORTED_DATE.IsoText();
    return argument;
}
