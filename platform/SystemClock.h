#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <optional>

// The machine's clock in the local time zone.
class SystemClock final : public Clock
{
public:
    LocalTime Now() const override;

    // Sets the machine's clock through systemd's time service, which lets the desktop
    // ask the user for authorisation; where there is no such service, through
    // clock_settime, which needs the right to set the clock. Refused when the time is
    // not valid or either refuses it.
    void SetLocalTime(const LocalTime& time, ClockSettingDone done) override;
};

// The seconds since the epoch of a local time in the local time zone; nullopt for a
// time that is not valid (IsValidLocalTime).
std::optional<std::int64_t> SecondsSinceEpoch(const LocalTime& time);
