/*
 * Reads the local wall-clock time and sets it, converting between LocalTime and seconds since the
 * epoch through the C library's local time zone. Setting goes through the Timedated time service
 * first and falls back to setting the kernel clock directly only when that service is unavailable;
 * the outcome reaches the caller through the done callback, at once for a time that cannot be
 * converted.
 */
#include "platform/SystemClock.h"

#include "platform/Timedated.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

namespace
{
constexpr int TM_FIRST_YEAR = 1900; // struct tm counts years from 1900 and months from 0
constexpr std::int64_t USEC_PER_SECOND = 1000 * 1000;

// Without the time service: the kernel's clock, for a process that has the right.
ClockSetting SetDirectly(std::int64_t seconds)
{
    const timespec target{static_cast<std::time_t>(seconds), 0};
    if (clock_settime(CLOCK_REALTIME, &target) == 0)
        return {true, {}};
    return {false, std::strerror(errno)};
}
} // namespace

LocalTime SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct instead of shared static storage.
    localtime_r(&now, &local);
    return {local.tm_year + TM_FIRST_YEAR, local.tm_mon + 1, local.tm_mday, local.tm_wday,
            local.tm_hour, local.tm_min, local.tm_sec};
}

void SystemClock::SetLocalTime(const LocalTime& time, ClockSettingDone done)
{
    const std::optional<std::int64_t> seconds = SecondsSinceEpoch(time);
    // A time that cannot be converted is reported at once, before any request to the time service.
    if (!seconds)
        return done({false, INVALID_TIME_REASON});
    const std::int64_t target = *seconds;
    // The service takes microseconds and the direct kernel call takes seconds, so the lambda keeps
    // the seconds value for the fallback.
    Timedated::SetTime(target * USEC_PER_SECOND,
                       [target, done = std::move(done)](Timedated::Result result, const std::string& reason) {
                           switch (result)
                           {
                           case Timedated::Result::Set:
                               return done({true, {}});
                           case Timedated::Result::Refused:
                               return done({false, reason});
                           // Only an unavailable service leads to the direct kernel call; a
                           // refusal is passed on with the service's reason.
                           case Timedated::Result::Unavailable:
                               break;
                           }
                           done(SetDirectly(target));
                       });
}

std::optional<std::int64_t> SecondsSinceEpoch(const LocalTime& time)
{
    if (!IsValidLocalTime(time))
        return std::nullopt;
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
        return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}
