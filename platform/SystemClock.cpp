#include "platform/SystemClock.h"

#include <ctime>

namespace
{
constexpr int TM_FIRST_YEAR = 1900; // struct tm counts years from 1900 and months from 0
} // namespace

LocalTime SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + TM_FIRST_YEAR, local.tm_mon + 1, local.tm_mday, local.tm_wday,
            local.tm_hour, local.tm_min, local.tm_sec};
}

bool SystemClock::SetLocalTime(const LocalTime& time)
{
    if (!IsValidLocalTime(time))
        return false;
    std::tm local{};
    local.tm_year = time.year - TM_FIRST_YEAR;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1; // whatever the time zone has in force on that day
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1))
        return false;
    const timespec target{seconds, 0};
    return clock_settime(CLOCK_REALTIME, &target) == 0;
}
