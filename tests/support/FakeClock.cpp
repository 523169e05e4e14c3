/*
 * Keeps a fake time that only SetNow and accepted SetLocalTime calls change, and answers each
 * setting request at once through its callback.
 */
#include "FakeClock.h"

FakeClock::FakeClock(const LocalTime& now) : m_now(now) {}

LocalTime FakeClock::Now() const
{
    return m_now;
}

void FakeClock::SetLocalTime(const LocalTime& time, ClockSettingDone done)
{
    // Validity is checked first, so an invalid time reports its own reason even after
    // RefuseSetting.
    if (!IsValidLocalTime(time))
        return done({false, INVALID_TIME_REASON});
    if (m_bRefuse)
        return done({false, REFUSAL_REASON});
    m_now = MakeLocalTime(time.year, time.month, time.day, time.hour, time.minute, time.second);
    done({true, {}});
}

void FakeClock::SetNow(const LocalTime& now)
{
    m_now = now;
}

void FakeClock::RefuseSetting()
{
    m_bRefuse = true;
}
