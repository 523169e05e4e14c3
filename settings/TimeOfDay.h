#pragma once

#include <optional>
#include <string>
#include <string_view>

// The alarm time as PTIME holds it.
struct TimeOfDay
{
    int hour;
    int minute;
};

// "H:M" with one or two digits each, hour 0..23 and minute 0..59 ("07:05", "7:5",
// "23:59"); nullopt for anything else.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);

// "%d:%d", without leading zeros: 7 and 5 give "7:5". Any numbers are written as they are.
std::string FormatTimeOfDay(int hour, int minute);
