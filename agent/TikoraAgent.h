#pragma once

#include "agent/AgentOptions.h"
#include "agent/AgentSchedule.h"
#include "agent/Announcer.h"
#include "agent/FolderWatch.h"
#include "agent/SignalEvents.h"
#include "agent/WakeTimer.h"
#include "calendar/FestivalList.h"
#include "calendar/HolidaySchedule.h"

#include <string>

class Clock;

// The agent's run: it writes the daily page, rings the alarm and gives the festival
// reminders, recording each in the message history, and otherwise sleeps until the next
// event: a moment of the schedule, a change of the settings, festival or holiday file, a
// change of the clock, or a signal. Logs one line per action to stderr.
class TikoraAgent
{
public:
    explicit TikoraAgent(Clock& clock);

    // Runs until SIGTERM, SIGINT or SIGHUP; the exit status (1 when the agent could not
    // set up its waiting).
    int Run();

private:
    void Start();
    // After a wake-up: what fell due, the files read anew, the pages brought up to date.
    void OnWake(bool filesChanged, bool clockChanged);
    void ReadFiles();
    void TakeDue(const LocalTime& now);
    void RingAlarm(const DueAlarm& alarm, const LocalTime& now);
    void GiveFestivalReminder(const LocalTime& now);
    void UpdatePages(const LocalTime& now, bool force);
    void ArmTimer(const LocalTime& now);

    Clock& m_clock;
    AgentOptions m_options;
    FestivalList m_festivals;
    HolidaySchedule m_holidays;
    AgentSchedule m_schedule;
    Announcer m_announcer;
    std::string m_strPage; // the daily page last written, GBK

    SignalEvents m_signals; // first, so that no signal arrives unblocked once set up
    WakeTimer m_timer;
    FolderWatch m_watch;
};
