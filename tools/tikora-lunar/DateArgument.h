#pragma once

#include "platform/GregorianDate.h"

#include <string>
#include <string_view>

// A date given on the command line as YYYY-MM-DD, checked against the engine's range.
// `error` says why the text is refused, and is empty for a usable date.
struct DateArgument
{
    GregorianDate date;
    std::string error;

    static DateArgument Parse(std::string_view text);
};
