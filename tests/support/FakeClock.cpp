#include "FakeClock.h"

FakeClock::FakeClock(const LocalTime& now) : m_now(now) {}

LocalTime FakeClock::Now() const
{
    return m_now;
}

bool FakeClock::SetLocalTime(const LocalTime& time)
{
    if (m_bRefuse || !IsValidLocalTime(time))
        return false;
    m_now = MakeLocalTime(time.year, time.month, time.day, time.hour, time.minute, time.second);
    return true;
}

void FakeClock::SetNow(const LocalTime& now)
{
    m_now = now;
}

void FakeClock::RefuseSetting()
{
    m_bRefuse = true;
}
