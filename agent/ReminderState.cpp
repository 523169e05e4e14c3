/*
 * Keeps the last reminder day as a single ISO date line in the state folder. Reading accepts only
 * text that ends in a newline and whose rest parses as a valid date. Writing creates the state
 * folder first and then replaces the file.
 */
#include "agent/ReminderState.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <string_view>

namespace
{
constexpr const char* STATE_FILE = "festival-reminder";
constexpr char LINE_END = '\n';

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
    if (!bytes || bytes->empty() || bytes->back() != LINE_END)
        return std::nullopt;
    std::string_view text = *bytes;
    text.remove_suffix(1);
    const std::optional<GregorianDate> day = GregorianDate::FromIsoText(text);
    // A date that parses but is not valid counts as no record, just like a missing file.
    return day && day->IsValid() ? day : std::nullopt;
}

bool SetLastReminderDay(const GregorianDate& day)
{
    return Files::MakeFolders(Folders::StateDirectory()) && Files::ReplaceBytes(StatePath(), day.IsoText() + LINE_END);
}
} // namespace ReminderState
