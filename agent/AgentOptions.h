#pragma once

#include "settings/TimeOfDay.h"

#include <optional>
#include <string>

class SettingsFile;

// What the settings dialog stores for the agent: the alarm and the festival reminders.
// Read anew whenever the settings file changes.
struct AgentOptions
{
    bool alarmOn = false;                // PFLAG 1
    std::optional<TimeOfDay> alarmTime;  // PTIME; nullopt when it is no time of day
    std::string alarmMessage;            // PMSG, GBK
    bool byNotification = true;          // MSGFLAG 1: the desktop's notification, else the popup
    int festivalScope = 1;               // TXFLAG: 0 all festivals, 1 important ones, 2 none
    int festivalLead = 0;                // TXTIME: days ahead, 0..2; anything else: no reminder

    // The alarm rings when it is on and its time reads as a time of day.
    bool HasAlarm() const { return alarmOn && alarmTime.has_value(); }
    // Festival reminders are given when both TXFLAG and TXTIME hold one of their options.
    bool HasFestivalReminders() const;
    // TXFLAG 1: the reminders name only the important festivals.
    bool OnlyImportantFestivals() const;
};

AgentOptions ReadAgentOptions(const SettingsFile& settings);
