/*
 * Turns the settings file's raw values into AgentOptions and decides which festival settings count
 * as valid. ReadAgentOptions copies each setting once; the two festival checks look only at the
 * copied scope and lead.
 */
#include "agent/AgentOptions.h"

#include "settings/SettingsFile.h"

namespace
{
constexpr int SCOPE_ALL = 0;
constexpr int SCOPE_IMPORTANT = 1;
constexpr int LONGEST_LEAD = 2;
constexpr int STATUS_BAR = 1; // MSGFLAG's notification option
} // namespace

bool AgentOptions::HasFestivalReminders() const
{
    // Scope 2, or any other value, means no reminders, and so does a lead outside 0..2: lead 3
    // with scope 0 gives false.
    const bool scopeChosen = festivalScope == SCOPE_ALL || festivalScope == SCOPE_IMPORTANT;
    return scopeChosen && festivalLead >= 0 && festivalLead <= LONGEST_LEAD;
}

bool AgentOptions::OnlyImportantFestivals() const
{
    return festivalScope == SCOPE_IMPORTANT;
}

AgentOptions ReadAgentOptions(const SettingsFile& settings)
{
    AgentOptions options;
    options.alarmOn = settings.AlarmOn() == 1;
    options.alarmTime = settings.AlarmTime();
    options.alarmMessage = settings.AlarmMessage();
    options.byNotification = settings.StatusBarReminder() == STATUS_BAR;
    options.festivalScope = settings.FestivalScope();
    options.festivalLead = settings.FestivalLead();
    return options;
}
