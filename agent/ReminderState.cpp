#include "agent/ReminderState.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <cstdio>

namespace
{
constexpr const char* STATE_FILE = "festival-reminder";

std::string StatePath()
{
    return Folders::StateDirectory() + "/" + STATE_FILE;
}
} // namespace

namespace ReminderState
{
std::optional<GregorianDate> LastReminderDay()
{
    const std::optional<std::string> bytes = Files::ReadBytes(StatePath());
    GregorianDate day;
    char end = 0;
    if (!bytes || std::sscanf(bytes->c_str(), "%4d-%2d-%2d%c", &day.year, &day.month, &day.day, &end) != 4 ||
        end != '\n' || !day.IsValid())
        return std::nullopt;
    return day;
}

bool SetLastReminderDay(const GregorianDate& day)
{
    return Files::MakeFolders(Folders::StateDirectory()) && Files::ReplaceBytes(StatePath(), day.IsoText() + "\n");
}
} // namespace ReminderState
