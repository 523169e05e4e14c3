/*
 * Table tests for AgentSchedule. The static NextWake picks the next wake moment from the options
 * and the current time. The stateful pair RestartAlarm and TakeDueAlarm decides, once per alarm
 * occurrence, whether it rings, rings late or is only recorded. The static ReminderDue gates the
 * festival reminder by scope, lead, time of day and last reminder day. The helpers build
 * AgentOptions with only the fields a case needs.
 */
#include "agent/AgentSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
LocalTime At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return MakeLocalTime(year, month, day, hour, minute, second);
}

// With reminders switched off, a case built from this can only wake for its alarm or at midnight.
AgentOptions Alarm(int hour, int minute)
{
    AgentOptions options;
    options.alarmOn = true;
    options.alarmTime = TimeOfDay{hour, minute};
    options.festivalScope = 2; // no reminders
    return options;
}

// The table expects options built here to wake at nothing but midnight.
AgentOptions Quiet()
{
    AgentOptions options;
    options.festivalScope = 2;
    return options;
}

AgentOptions Reminders(int scope, int lead)
{
    AgentOptions options;
    options.festivalScope = scope;
    options.festivalLead = lead;
    return options;
}

// Moments are compared as text so that a failing case prints a readable date and time.
std::string Text(const LocalTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}
} // namespace

TEST(AgentSchedule, WakesAtTheNextAlarmReminderOrMidnightAndNothingElse)
{
    struct Case
    {
        const char* name;
        AgentOptions options;
        LocalTime now;
        LocalTime next;
    };
    AgentOptions alarmOff = Alarm(7, 5);
    alarmOff.alarmOn = false;
    AgentOptions noTime = Alarm(7, 5);
    noTime.alarmTime.reset(); // PTIME that is no time of day
    // The boundaries below: at exactly 07:05:00 the 07:05 alarm is no longer ahead, so the next
    // wake is midnight, while 07:04:59 still wakes at 07:05. In the same way, 08:00 exactly
    // already counts as past the reminder hour. An alarm at 0:00 coincides with the midnight wake.
    const std::vector<Case> cases = {
        // nothing due but the day's change
        {"quiet: midnight", Quiet(), At(2026, 12, 13, 10, 0), At(2026, 12, 14, 0, 0)},
        {"alarm off", alarmOff, At(2026, 12, 13, 6, 0), At(2026, 12, 14, 0, 0)},
        {"PTIME unreadable", noTime, At(2026, 12, 13, 6, 0), At(2026, 12, 14, 0, 0)},
        {"year end", Quiet(), At(2026, 12, 31, 23, 30), At(2027, 1, 1, 0, 0)},
        {"month end, February", Quiet(), At(2027, 2, 28, 12, 0), At(2027, 3, 1, 0, 0)},
        // the alarm
        {"alarm later today", Alarm(7, 5), At(2026, 12, 13, 6, 0), At(2026, 12, 13, 7, 5)},
        {"alarm at its own minute: tomorrow's is after midnight", Alarm(7, 5), At(2026, 12, 13, 7, 5),
         At(2026, 12, 14, 0, 0)},
        {"alarm a second ahead", Alarm(7, 5), At(2026, 12, 13, 7, 4, 59), At(2026, 12, 13, 7, 5)},
        {"alarm at the day's last minute", Alarm(23, 59), At(2026, 12, 13, 23, 58, 30), At(2026, 12, 13, 23, 59)},
        {"after the day's last minute: midnight", Alarm(23, 59), At(2026, 12, 13, 23, 59, 30), At(2026, 12, 14, 0, 0)},
        {"alarm at midnight", Alarm(0, 0), At(2026, 12, 31, 22, 0), At(2027, 1, 1, 0, 0)},
        // the reminder hour
        {"reminders: 08:00", Reminders(0, 1), At(2026, 12, 13, 7, 0), At(2026, 12, 13, 8, 0)},
        {"reminders after 08:00: midnight", Reminders(0, 1), At(2026, 12, 13, 8, 0), At(2026, 12, 14, 0, 0)},
        {"reminders off (TXTIME -1)", Reminders(0, -1), At(2026, 12, 13, 7, 0), At(2026, 12, 14, 0, 0)},
        {"alarm before the reminder", [] { AgentOptions o = Alarm(7, 30); o.festivalScope = 1; return o; }(),
         At(2026, 12, 13, 7, 0), At(2026, 12, 13, 7, 30)},
    };
    for (const Case& c : cases)
    {
        // Each failure is labelled with its case name, because all the cases share one loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(AgentSchedule::NextWake(c.options, c.now)), Text(c.next));
    }
}

TEST(AgentSchedule, AnAlarmFallsDueOnceAndRingsUpToHalfAnHourLate)
{
    enum Outcome
    {
        None,
        Rings,
        RingsLate,
        Recorded,
    };
    // Each step is one call of TakeDueAlarm at its own moment and options. The steps of a case run
    // in order against the same schedule.
    struct Step
    {
        LocalTime now;
        AgentOptions options;
        // When true, the loop calls RestartAlarm at this step's moment before asking, standing for
        // a change of settings.
        bool settingsChanged;
        Outcome outcome;
    };
    struct Case
    {
        const char* name;
        // This is the moment the schedule is constructed with. An occurrence that fell before it
        // is not due, as the "fell before the agent started" case shows.
        LocalTime start;
        std::vector<Step> steps;
    };
    const AgentOptions at705 = Alarm(7, 5);
    // The late window: 07:15 and 07:34:59 ring late, while 07:35, exactly 30 minutes after, is
    // only recorded. After days asleep, only the latest occurrence (13 December) falls due, and
    // 07:07 then gives nothing. Once an occurrence has been taken, setting the clock back never
    // yields it again. After RestartAlarm, the minute just past (07:01 set at 07:02) does not
    // ring. A new later time (07:30) rings even though the 07:05 alarm already rang that day.
    const std::vector<Case> cases = {
        {"on its minute", At(2026, 12, 13, 7, 0), {{At(2026, 12, 13, 7, 5), at705, false, Rings}}},
        {"a wake-up before it: nothing yet", At(2026, 12, 13, 7, 0),
         {{At(2026, 12, 13, 7, 4, 59), at705, false, None}, {At(2026, 12, 13, 7, 5), at705, false, Rings}}},
        {"fell before the agent started: not due, tomorrow's is", At(2026, 12, 13, 7, 10),
         {{At(2026, 12, 13, 7, 10), at705, false, None}, {At(2026, 12, 14, 7, 5), at705, false, Rings}}},
        {"resume 10 minutes after it", At(2026, 12, 13, 6, 0), {{At(2026, 12, 13, 7, 15), at705, false, RingsLate}}},
        {"resume 29 minutes after it", At(2026, 12, 13, 6, 0),
         {{At(2026, 12, 13, 7, 34, 59), at705, false, RingsLate}}},
        {"resume 30 minutes after it: recorded only", At(2026, 12, 13, 6, 0),
         {{At(2026, 12, 13, 7, 35), at705, false, Recorded}}},
        {"resume 40 minutes after it: recorded only", At(2026, 12, 13, 6, 0),
         {{At(2026, 12, 13, 7, 45), at705, false, Recorded}}},
        {"asleep for days: only the latest", At(2026, 12, 10, 6, 0),
         {{At(2026, 12, 13, 7, 6), at705, false, RingsLate}, {At(2026, 12, 13, 7, 7), at705, false, None}}},
        {"clock set forward over it", At(2026, 12, 13, 6, 0), {{At(2026, 12, 13, 7, 20), at705, false, RingsLate}}},
        {"clock set back over it: never twice", At(2026, 12, 13, 7, 0),
         {{At(2026, 12, 13, 7, 5), at705, false, Rings},
          {At(2026, 12, 13, 6, 0), at705, false, None},
          {At(2026, 12, 13, 7, 5), at705, false, None},
          {At(2026, 12, 14, 7, 5), at705, false, Rings}}},
        {"across midnight", At(2026, 12, 31, 23, 59), {{At(2027, 1, 1, 0, 0), Alarm(0, 0), false, Rings}}},
        {"switched off before its minute", At(2026, 12, 13, 7, 0),
         {{At(2026, 12, 13, 7, 2), Quiet(), true, None}, {At(2026, 12, 13, 7, 5), Quiet(), false, None}}},
        {"set to the minute just past: does not ring at once", At(2026, 12, 13, 7, 0),
         {{At(2026, 12, 13, 7, 2), Alarm(7, 1), true, None}, {At(2026, 12, 13, 7, 3), Alarm(7, 1), false, None}}},
        {"set later after it rang: rings again at the new time", At(2026, 12, 13, 7, 0),
         {{At(2026, 12, 13, 7, 5), at705, false, Rings},
          {At(2026, 12, 13, 7, 10), Alarm(7, 30), true, None},
          {At(2026, 12, 13, 7, 30), Alarm(7, 30), false, Rings}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh schedule per case keeps what one case took from affecting the next.
        AgentSchedule schedule(c.start);
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(Text(step.now));
            if (step.settingsChanged)
                schedule.RestartAlarm(step.now);
            const std::optional<DueAlarm> due = schedule.TakeDueAlarm(step.options, step.now);
            // No value means None; rings false means Recorded; otherwise the late flag chooses
            // between RingsLate and Rings.
            const Outcome outcome = !due ? None : !due->rings ? Recorded : due->late ? RingsLate : Rings;
            EXPECT_EQ(outcome, step.outcome);
            if (due)
            {
                // The moment is the occurrence that fell due, not the time of the step. Its hour
                // and minute are the alarm's, and its date is never after today's, so the asleep
                // case reports 13 December.
                EXPECT_EQ(due->moment.hour, step.options.alarmTime->hour);
                EXPECT_EQ(due->moment.minute, step.options.alarmTime->minute);
                EXPECT_LE(due->moment.Date().DayNumber(), step.now.Date().DayNumber());
            }
        }
    }
}

TEST(AgentSchedule, TheFestivalReminderIsDueFromEightOnceADayForEveryChosenOption)
{
    struct Case
    {
        const char* name;
        int scope; // TXFLAG
        int lead;  // TXTIME
        LocalTime now;
        // nullopt stands for a reminder that was never given.
        std::optional<GregorianDate> lastReminded;
        bool due;
    };
    const LocalTime eight = At(2026, 12, 13, 8, 0);
    // Only scopes 0 and 1 and leads 0 to 2 give reminders. 08:00:00 is the first due second. The
    // whole date is compared, so the same day a year earlier does not block today's reminder.
    const std::vector<Case> cases = {
        {"all festivals, on the day", 0, 0, eight, std::nullopt, true},
        {"important ones, two days ahead", 1, 2, eight, std::nullopt, true},
        {"TXFLAG 2: none", 2, 0, eight, std::nullopt, false},
        {"TXFLAG -1: none", -1, 0, eight, std::nullopt, false},
        {"TXFLAG 3: none", 3, 0, eight, std::nullopt, false},
        {"TXTIME -1: none", 0, -1, eight, std::nullopt, false},
        {"TXTIME 3: none", 0, 3, eight, std::nullopt, false},
        {"before 08:00", 0, 1, At(2026, 12, 13, 7, 59, 59), std::nullopt, false},
        {"later that day", 0, 1, At(2026, 12, 13, 22, 0), std::nullopt, true},
        {"given today already", 0, 1, At(2026, 12, 13, 9, 0), GregorianDate{2026, 12, 13}, false},
        {"given yesterday", 0, 1, eight, GregorianDate{2026, 12, 12}, true},
        {"given a year ago on this date", 0, 1, eight, GregorianDate{2025, 12, 13}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The last reminder day is passed in rather than read from the state file, so the check
        // depends only on its arguments.
        EXPECT_EQ(AgentSchedule::ReminderDue(Reminders(c.scope, c.lead), c.now, c.lastReminded), c.due);
    }
}
