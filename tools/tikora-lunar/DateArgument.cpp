/*
 * Turns command-line text into a DateArgument through three checks in order: the YYYY-MM-DD form,
 * that the date exists, then the engine's supported range. Only the first check that fails sets
 * `error`.
 */
#include "DateArgument.h"

#include "calendar/CLunarDay.h"

DateArgument DateArgument::Parse(std::string_view text)
{
    DateArgument argument;
    const std::optional<GregorianDate> date = GregorianDate::FromIsoText(text);
    if (!date)
    {
        argument.error = "not a date of the form YYYY-MM-DD";
        return argument;
    }
    argument.date = *date;
    if (!argument.date.IsValid())
        argument.error = "no such date";
    else if (!CLunarDay::Supports(argument.date))
        argument.error = "outside the supported range " + CLunarDay::FIRST_SUPPORTED_DATE.IsoText() + " to " +
                         CLunarDay::LAST_SUPPORTED_DATE.IsoText();
    return argument;
}
