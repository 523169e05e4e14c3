#pragma once

#include "platform/Clock.h"

// The machine's clock in the local time zone.
class SystemClock final : public Clock
{
public:
    LocalTime Now() const override;

    // Sets the machine's clock through clock_settime, which needs the right to do so.
    bool SetLocalTime(const LocalTime& time) override;
};
