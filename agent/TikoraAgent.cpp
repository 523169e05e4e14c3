/*
 * Drives the agent from one poll loop over three descriptors: signals, the wake timer and the
 * folder watch. Before each wait the timer is armed for the schedule's next wake. After it, end
 * requests and ended popups are handled first. OnWake then rings what fell due and reloads the
 * settings, festival and holiday files when one changed. Finally it rewrites the daily page when
 * the page differs or the clock was set. The reminder day comes from the state file at each check,
 * so a restart does not give it twice.
 */
#include "agent/TikoraAgent.h"

#include "agent/AgentHistory.h"
#include "agent/DailyPage.h"
#include "agent/DayTexts.h"
#include "agent/FestivalReminder.h"
#include "agent/ReminderState.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Gbk.h"
#include "platform/SystemClock.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace
{
constexpr const char* INFO_PAGE = "vvinfo.html";
constexpr const char* ERROR_PAGE = "vverror.html";
constexpr const char* CURRENT_DIRECTORY = ".";
constexpr const char* ALARM_SOUND = "alarm-clock-elapsed";

// History senders and notification summaries.
const std::string ALARM_FROM = Gbk::Literal("闹钟");
const std::string REMINDER_FROM = Gbk::Literal("节日提醒");
const std::string MISSED_ALARM = Gbk::Literal("错过的闹钟 ");
// The summaries are plain literals, not converted; they go into the Notification beside the
// history text, which is converted from GBK to UTF-8.
constexpr const char* ALARM_SUMMARY = "Tikora 闹钟";
constexpr const char* REMINDER_SUMMARY = "Tikora 节日提醒";

// The format goes straight to fprintf, so the arguments must match its conversions; each call
// writes one prefixed line.
template <typename... Arguments>
void Log(const char* format, Arguments... arguments)
{
    std::fprintf(stderr, "tikora-agent: ");
    std::fprintf(stderr, format, arguments...);
    std::fputc('\n', stderr);
}

// The name is appended directly to MessageFolder's path, so that path has to end in a separator. A
// failure is logged here, and callers only use the result to decide whether to go on.
bool WritePage(const char* name, const std::string& html)
{
    const std::string folder = Folders::MessageFolder();
    const bool written = Files::MakeFolders(folder) && Files::ReplaceBytes(folder + name, html);
    if (!written)
        Log("cannot write %s%s", folder.c_str(), name);
    return written;
}
} // namespace

// The schedule starts from the current moment. The watch matches the settings file and the two
// data files by name, in any folder it watches.
TikoraAgent::TikoraAgent(Clock& clock)
    : m_clock(clock), m_schedule(clock.Now()), m_watch({SettingsKeys::FILE_NAME, FESTIVAL_FILE, HOLIDAY_FILE})
{
}

int TikoraAgent::Run()
{
    if (!m_signals.IsOpen() || !m_timer.IsOpen())
    {
        Log("cannot wait for events: %s", std::strerror(errno));
        return 1;
    }
    Start();
    pollfd waits[] = {{m_signals.Fd(), POLLIN, 0}, {m_timer.Fd(), POLLIN, 0}, {m_watch.Fd(), POLLIN, 0}};
    for (;;)
    {
        // The timer is rearmed on every pass, because Take disarms it and changed settings or a
        // set clock can move the next wake.
        ArmTimer(m_clock.Now());
        if (poll(waits, std::size(waits), -1) < 0)
            continue; // EINTR: only stopped and continued, the watched signals are blocked
        // Signals come first: an end request breaks out before anything falls due, and ended
        // popups reach the announcer before any new announcement.
        if (waits[0].revents != 0)
        {
            const bool end = m_signals.TakeEndRequest();
            for (const SignalEvents::EndedChild& child : m_signals.TakeEndedChildren())
                m_announcer.ProcessEnded(child.pid, child.exitStatus);
            if (end)
                break;
        }
        // Short-circuiting keeps Take and TakeChanges from reading descriptors that poll did not
        // mark.
        const bool clockChanged = waits[1].revents != 0 && m_timer.Take() == WakeTimer::Wake::ClockChanged;
        const bool filesChanged = waits[2].revents != 0 && m_watch.TakeChanges();
        OnWake(filesChanged, clockChanged);
    }
    Log("ending");
    return 0;
}

void TikoraAgent::Start()
{
    const std::string settingsFolder = Folders::WindowsDirectory();
    // The settings folder is created so that it can be watched even before the settings are first
    // written.
    Files::MakeFolders(settingsFolder);
    std::vector<std::string> watched = {settingsFolder};
    // The current directory only when it is a data folder: every change of any file in a
    // watched folder wakes the agent, and a busy folder (a home) would keep it awake.
    if (access((std::string(CURRENT_DIRECTORY) + "/" + FESTIVAL_FILE).c_str(), F_OK) == 0)
        watched.emplace_back(CURRENT_DIRECTORY);
    for (const std::string& folder : watched)
        if (!m_watch.Watch(folder))
            Log("cannot watch %s for changes", folder.c_str());
    ReadFiles();
    WritePage(ERROR_PAGE, DailyPage::ComposeNotYetMade());
    const LocalTime now = m_clock.Now();
    // The page is forced because the file on disk may hold an older page, and m_strPage, still
    // empty, says nothing about it.
    UpdatePages(now, true);
    TakeDue(now); // the day's festival reminder, when the agent starts after 08:00
}

void TikoraAgent::OnWake(bool filesChanged, bool clockChanged)
{
    const LocalTime now = m_clock.Now();
    TakeDue(now); // under the settings known until now
    if (filesChanged)
    {
        ReadFiles();
        m_schedule.RestartAlarm(now);
        TakeDue(now); // a reminder switched on after 08:00 is due at once
    }
    UpdatePages(now, clockChanged);
}

void TikoraAgent::ReadFiles()
{
    m_options = ReadAgentOptions(SettingsFile());
    m_festivals = FestivalList();
    m_festivals.LoadFile(Folders::UserDataFile(FESTIVAL_FILE));
    m_holidays = HolidaySchedule();
    m_holidays.LoadFile(Folders::UserDataFile(HOLIDAY_FILE));
}

void TikoraAgent::TakeDue(const LocalTime& now)
{
    if (const std::optional<DueAlarm> alarm = m_schedule.TakeDueAlarm(m_options, now))
        RingAlarm(*alarm, now);
    if (AgentSchedule::ReminderDue(m_options, now, ReminderState::LastReminderDay()))
        GiveFestivalReminder(now);
}

void TikoraAgent::RingAlarm(const DueAlarm& alarm, const LocalTime& now)
{
    const std::string time = DayTexts::Clock(alarm.moment.hour, alarm.moment.minute);
    // With no message, the text is the time alone. A late alarm that has a message gets the time
    // put in front of it.
    std::string text = m_options.alarmMessage.empty() ? time : m_options.alarmMessage;
    if (alarm.late && !m_options.alarmMessage.empty())
        text = time + " " + text;
    // An alarm that does not ring is only recorded, with the missed prefix; nothing is announced.
    if (!alarm.rings)
    {
        AgentHistory::Record(ALARM_FROM, now, MISSED_ALARM + text);
        Log("alarm of %s missed, recorded", time.c_str());
        return;
    }
    const std::string file = AgentHistory::Record(ALARM_FROM, now, text);
    const Notification notification{ALARM_SUMMARY, Gbk::ToUtf8Lossy(text), true, ALARM_SOUND};
    const bool shown = m_announcer.Announce(notification, file, m_options.byNotification);
    Log("alarm of %s %s", time.c_str(), shown ? "rang" : "could be shown neither way");
}

void TikoraAgent::GiveFestivalReminder(const LocalTime& now)
{
    const std::optional<std::string> text = FestivalReminderText(m_options, now.Date(), m_festivals);
    if (!text)
        return; // nothing to remind of yet: a festival added later today is still reminded of
    // The day is stored before announcing, whether or not the reminder can then be shown.
    ReminderState::SetLastReminderDay(now.Date());
    const std::string file = AgentHistory::Record(REMINDER_FROM, now, *text);
    const Notification notification{REMINDER_SUMMARY, Gbk::ToUtf8Lossy(*text), false, std::string()};
    const bool shown = m_announcer.Announce(notification, file, m_options.byNotification);
    Log("festival reminder %s", shown ? "given" : "could be shown neither way");
}

void TikoraAgent::UpdatePages(const LocalTime& now, bool force)
{
    const GregorianDate today = now.Date();
    std::string page = DailyPage::Compose(today, m_festivals, m_holidays, m_options);
    // Without force, an unchanged page is not rewritten, and GETINFO is not touched either.
    if (!force && page == m_strPage)
        return;
    // The page first, then GETINFO: the info page never takes yesterday's page for today's.
    if (!WritePage(INFO_PAGE, page))
        return;
    // m_strPage is updated only after a successful write, so a failed write is tried again at the
    // next wake.
    m_strPage = std::move(page);
    const SettingsFile settings;
    // GETINFO holds only the day of the month and is written only when it differs.
    if (settings.InfoDay() != today.day && !settings.SetInfoDay(today.day))
        Log("cannot write GETINFO to %s", SettingsKeys::FILE_NAME);
    Log("daily page of %s written", today.IsoText().c_str());
}

void TikoraAgent::ArmTimer(const LocalTime& now)
{
    const LocalTime next = AgentSchedule::NextWake(m_options, now);
    const std::optional<std::int64_t> moment = SecondsSinceEpoch(next);
    if (!moment || !m_timer.WakeAt(*moment))
        Log("cannot set the timer for %04d-%02d-%02d %02d:%02d", next.year, next.month, next.day, next.hour,
            next.minute);
}
