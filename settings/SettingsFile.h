#pragma once

#include "platform/ProfileFile.h"
#include "settings/SettingsKeys.h"
#include "settings/TimeOfDay.h"

#include <optional>
#include <string>

// Typed access to the keys of the shared settings file, one accessor per key with its
// default and capacity. Every call reads or writes the file anew: other programs change
// it at any time, so nothing is kept. Texts are GBK. A setter returns false when the
// file could not be written; the old value then stays.
class SettingsFile
{
public:
    SettingsFile();

    // PTIME: the alarm time, nullopt when the value is not a time of day.
    std::optional<TimeOfDay> AlarmTime() const;
    bool SetAlarmTime(int hour, int minute) const;

    // PMSG
    std::string AlarmMessage() const;
    bool SetAlarmMessage(const std::string& message) const;

    // PFLAG
    int AlarmOn() const;
    bool SetAlarmOn(int on) const;

    // MSGFLAG
    int StatusBarReminder() const;
    bool SetStatusBarReminder(int statusBar) const;

    // TXFLAG
    int FestivalScope() const;
    bool SetFestivalScope(int scope) const;

    // TXTIME
    int FestivalLead() const;
    bool SetFestivalLead(int lead) const;

    // SKIN: the skin name, DefaultSkin() when missing or empty.
    std::string Skin() const;
    bool SetSkin(const std::string& skin) const;

    // GETINFO, written by tikora-agent with the daily page.
    int InfoDay() const;
    bool SetInfoDay(int day) const;

    // USER, written by another program.
    std::string User() const;

private:
    std::string Read(const SettingsKeys::TextKey& key) const;
    int Read(const SettingsKeys::IntKey& key) const;
    bool Write(const SettingsKeys::TextKey& key, const std::string& value) const;
    bool Write(const SettingsKeys::IntKey& key, int value) const; // as "%d"

    ProfileFile m_profile;
};
