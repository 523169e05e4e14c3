#pragma once

#include "agent/AgentOptions.h"
#include "platform/Clock.h"
#include "platform/GregorianDate.h"

#include <cstdint>
#include <optional>

// An alarm that fell due.
struct DueAlarm
{
    LocalTime moment; // the alarm's minute on the day it fell due
    bool rings;       // false when it is too late to ring: it is only recorded
    bool late;        // it fell due at least a minute before it was seen (sleep, clock set)
};

// What is due when, on local wall-clock time from the injectable clock: the daily alarm,
// the festival reminder at 08:00 and the day's change at midnight. Pure: the agent asks
// after every wake-up what is due and when to wake next.
class AgentSchedule
{
public:
    static constexpr int REMINDER_HOUR = 8;
    // An alarm seen this late or later (after a sleep) is recorded, not rung.
    static constexpr int LATEST_RING_MINUTES = 30;

    // Alarms count from this moment: one that fell before the agent started is not due.
    explicit AgentSchedule(const LocalTime& start);

    // The settings changed: the alarm counts anew from now, so that a time set to a
    // minute just past does not ring at once.
    void RestartAlarm(const LocalTime& now);

    // The alarm that fell since the last call, if any: the latest one, and never the
    // same one twice, also when the clock is set back over it.
    std::optional<DueAlarm> TakeDueAlarm(const AgentOptions& options, const LocalTime& now);

    // The day's festival reminder is due from 08:00 on, unless it was given today.
    static bool ReminderDue(const AgentOptions& options, const LocalTime& now,
                            const std::optional<GregorianDate>& lastReminded);

    // The next moment at which something may fall due: the alarm, 08:00, midnight.
    static LocalTime NextWake(const AgentOptions& options, const LocalTime& now);

private:
    std::int64_t m_checkedUpTo; // wall-clock seconds up to which alarms were looked at
    std::optional<std::int64_t> m_lastAlarm; // wall-clock moment of the last alarm taken
};
