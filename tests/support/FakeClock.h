#pragma once

#include "platform/Clock.h"

// A clock for tests: it shows the time it is given and takes a new one when asked to
// be set, refusing what the system would refuse (or everything, on request), and says
// so at once. It never touches the machine's clock.
class FakeClock final : public Clock
{
public:
    // What a refusal says.
    static constexpr const char* REFUSAL_REASON = "Access denied";

    explicit FakeClock(const LocalTime& now);

    LocalTime Now() const override;
    void SetLocalTime(const LocalTime& time, ClockSettingDone done) override;

    // Moves the fake time, as time passing would.
    void SetNow(const LocalTime& now);
    // From now on every SetLocalTime is refused, as for a user without the right.
    void RefuseSetting();

private:
    LocalTime m_now;
    bool m_bRefuse = false;
};
