#pragma once

#include "platform/GregorianDate.h"

#include <optional>

// The day on which the last festival reminder was given, kept in the state folder
// ("festival-reminder", YYYY-MM-DD), so that a restart of the agent or of the session
// never gives the day's reminder twice.
namespace ReminderState
{
// nullopt when no reminder was recorded or the file does not read as a date.
std::optional<GregorianDate> LastReminderDay();
// False when the file could not be written.
bool SetLastReminderDay(const GregorianDate& day);
} // namespace ReminderState
