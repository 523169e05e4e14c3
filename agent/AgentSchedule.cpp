#include "agent/AgentSchedule.h"

#include <algorithm>

namespace
{
constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Seconds of local wall-clock time, counted from 1970-01-01 00:00 as if every day had
// 24 hours: what the user reads on the clock, so that an alarm at 7:05 stays at 7:05
// across a change of summer time.
std::int64_t WallSeconds(const LocalTime& time)
{
    return static_cast<std::int64_t>(time.Date().DayNumber()) * SECONDS_PER_DAY + time.hour * SECONDS_PER_HOUR +
           time.minute * SECONDS_PER_MINUTE + time.second;
}

LocalTime FromWallSeconds(std::int64_t seconds)
{
    const int dayNumber = static_cast<int>(seconds / SECONDS_PER_DAY);
    const int secondOfDay = static_cast<int>(seconds % SECONDS_PER_DAY);
    const GregorianDate date = GregorianDate::FromDayNumber(dayNumber);
    return MakeLocalTime(date.year, date.month, date.day, secondOfDay / SECONDS_PER_HOUR,
                         secondOfDay % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, secondOfDay % SECONDS_PER_MINUTE);
}

// The day's moment hour:minute:00 on the day of this wall-clock time.
std::int64_t MomentOfDay(std::int64_t wall, int hour, int minute)
{
    return wall - wall % SECONDS_PER_DAY + hour * SECONDS_PER_HOUR + minute * SECONDS_PER_MINUTE;
}

// The first moment hour:minute:00 after now.
std::int64_t NextMoment(std::int64_t now, int hour, int minute)
{
    const std::int64_t today = MomentOfDay(now, hour, minute);
    return today > now ? today : today + SECONDS_PER_DAY;
}
} // namespace

AgentSchedule::AgentSchedule(const LocalTime& start) : m_checkedUpTo(WallSeconds(start))
{
}

void AgentSchedule::RestartAlarm(const LocalTime& now)
{
    m_checkedUpTo = WallSeconds(now);
}

std::optional<DueAlarm> AgentSchedule::TakeDueAlarm(const AgentOptions& options, const LocalTime& now)
{
    const std::int64_t wallNow = WallSeconds(now);
    const std::int64_t checkedUpTo = m_checkedUpTo;
    m_checkedUpTo = wallNow; // also backwards, when the clock was set back
    if (!options.HasAlarm())
        return std::nullopt;

    std::int64_t latest = MomentOfDay(wallNow, options.alarmTime->hour, options.alarmTime->minute);
    if (latest > wallNow)
        latest -= SECONDS_PER_DAY;
    if (latest <= checkedUpTo || m_lastAlarm == latest)
        return std::nullopt;

    m_lastAlarm = latest;
    const std::int64_t lateness = wallNow - latest;
    return DueAlarm{FromWallSeconds(latest), lateness < LATEST_RING_MINUTES * SECONDS_PER_MINUTE,
                    lateness >= SECONDS_PER_MINUTE};
}

bool AgentSchedule::ReminderDue(const AgentOptions& options, const LocalTime& now,
                                const std::optional<GregorianDate>& lastReminded)
{
    if (!options.HasFestivalReminders() || now.hour < REMINDER_HOUR)
        return false;
    return !lastReminded || lastReminded->DayNumber() != now.Date().DayNumber();
}

LocalTime AgentSchedule::NextWake(const AgentOptions& options, const LocalTime& now)
{
    const std::int64_t wallNow = WallSeconds(now);
    std::int64_t next = NextMoment(wallNow, 0, 0); // midnight: a new day's page
    if (options.HasAlarm())
        next = std::min(next, NextMoment(wallNow, options.alarmTime->hour, options.alarmTime->minute));
    if (options.HasFestivalReminders())
        next = std::min(next, NextMoment(wallNow, REMINDER_HOUR, 0));
    return FromWallSeconds(next);
}
