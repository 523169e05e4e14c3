#pragma once

#include "platform/Clock.h"

// A clock for tests: it shows the time it is given and takes a new one when asked to
// be set, refusing what the system would refuse (or everything, on request). It never
// touches the machine's clock.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(const LocalTime& now);

    LocalTime Now() const override;
    bool SetLocalTime(const LocalTime& time) override;

    // Moves the fake time, as time passing would.
    void SetNow(const LocalTime& now);
    // From now on every SetLocalTime is refused, as for a user without the right.
    void RefuseSetting();

private:
    LocalTime m_now;
    bool m_bRefuse = false;
};
