#pragma once

#include "platform/GregorianDate.h"

#include <functional>
#include <string>

// The local date and time, as the pages show it and the settings dialog sets it.
struct LocalTime
{
    int year;
    int month;   // 1..12
    int day;     // 1..31
    int weekday; // 0 = Sunday .. 6 = Saturday
    int hour;    // 0..23
    int minute;  // 0..59
    int second;  // 0..59

    // The day of this time.
    GregorianDate Date() const { return {year, month, day}; }
};

bool operator==(const LocalTime& a, const LocalTime& b);
bool operator!=(const LocalTime& a, const LocalTime& b);

// A local time with its weekday worked out from the date.
LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

// Whether the date exists and the time of day is in range (the weekday is not
// looked at). Years run from 1970 to 9999: what the Linux clock and a four-digit
// year can hold. A clock refuses any other time.
bool IsValidLocalTime(const LocalTime& time);

// What became of a request to set the clock.
struct ClockSetting
{
    bool set = false;
    std::string reason; // why not, in the words of the system (UTF-8); may be empty
};
using ClockSettingDone = std::function<void(const ClockSetting&)>;

// The reason given for a time that is not valid (UTF-8).
inline constexpr const char* INVALID_TIME_REASON = "日期或时间无效";

// The one source of local time. The window code reads CurrentClock(); tests put a
// FakeClock in its place, so no test waits for a time of day or sets the machine's
// clock.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() const = 0;

    // Sets the clock to a local time (the weekday is ignored) without waiting: the system
    // may first ask the user for a password. `done` learns the outcome, once, on the
    // thread that runs the program's main loop; a time that is not valid is refused.
    virtual void SetLocalTime(const LocalTime& time, ClockSettingDone done) = 0;
};

// The clock the program reads; the system clock unless one was put in its place.
Clock& CurrentClock();

// Puts a clock in place of the current one, for tests; nullptr restores the system
// clock. The clock must outlive its use.
void SetCurrentClock(Clock* clock);
