/*
 * Each public accessor hands its key from SettingsKeys to one of four private Read and Write
 * overloads, chosen by the key's type; all of them use the same SECTION of the profile.
 */
#include "settings/SettingsFile.h"

using namespace SettingsKeys;

// The bare file name is passed to the profile as it stands.
SettingsFile::SettingsFile() : m_profile(FILE_NAME) {}

std::optional<TimeOfDay> SettingsFile::AlarmTime() const
{
    // A missing key is read as its default "00:00" before parsing.
    return ParseTimeOfDay(Read(PTIME));
}

bool SettingsFile::SetAlarmTime(int hour, int minute) const
{
    return Write(PTIME, FormatTimeOfDay(hour, minute));
}

std::string SettingsFile::AlarmMessage() const
{
    return Read(PMSG);
}

bool SettingsFile::SetAlarmMessage(const std::string& message) const
{
    return Write(PMSG, message);
}

int SettingsFile::AlarmOn() const
{
    return Read(PFLAG);
}

bool SettingsFile::SetAlarmOn(int on) const
{
    return Write(PFLAG, on);
}

int SettingsFile::StatusBarReminder() const
{
    return Read(MSGFLAG);
}

bool SettingsFile::SetStatusBarReminder(int statusBar) const
{
    return Write(MSGFLAG, statusBar);
}

int SettingsFile::FestivalScope() const
{
    return Read(TXFLAG);
}

bool SettingsFile::SetFestivalScope(int scope) const
{
    return Write(TXFLAG, scope);
}

int SettingsFile::FestivalLead() const
{
    return Read(TXTIME);
}

bool SettingsFile::SetFestivalLead(int lead) const
{
    return Write(TXTIME, lead);
}

std::string SettingsFile::Skin() const
{
    const std::string skin = Read(SKIN);
    // An empty value, stored or defaulted, gives DefaultSkin(); SKIN's own default is empty.
    return skin.empty() ? DefaultSkin() : skin;
}

bool SettingsFile::SetSkin(const std::string& skin) const
{
    return Write(SKIN, skin);
}

int SettingsFile::InfoDay() const
{
    return Read(GETINFO);
}

bool SettingsFile::SetInfoDay(int day) const
{
    return Write(GETINFO, day);
}

std::string SettingsFile::User() const
{
    return Read(USER);
}

std::string SettingsFile::Read(const TextKey& key) const
{
    // The key's capacity bounds the text: with SKIN's 20, at most 19 bytes come back.
    return m_profile.ReadText(SECTION, key.name, key.defaultValue, key.capacity);
}

int SettingsFile::Read(const IntKey& key) const
{
    return m_profile.ReadInt(SECTION, key.name, key.defaultValue);
}

bool SettingsFile::Write(const TextKey& key, const std::string& value) const
{
    return m_profile.WriteText(SECTION, key.name, value);
}

bool SettingsFile::Write(const IntKey& key, int value) const
{
    // Integers are written as decimal text through WriteText, so -1 is stored as "-1" for ReadInt
    // to read back.
    return m_profile.WriteText(SECTION, key.name, std::to_string(value));
}
