/*
 * Composes the festival reminder text for the day that lies festivalLead days after today, naming
 * only the festivals in the scope the options choose.
 */
#include "agent/FestivalReminder.h"

#include "agent/DayTexts.h"
#include "calendar/CLunarDay.h"
#include "platform/Gbk.h"

#include <array>

namespace
{
// Indexed by TXTIME, the days ahead.
const std::array<std::string, 3> DAY_NAMES = {Gbk::Literal("今天"), Gbk::Literal("明天"), Gbk::Literal("后天")};
} // namespace

std::optional<std::string> FestivalReminderText(const AgentOptions& options, const GregorianDate& today,
                                                const FestivalList& festivals)
{
    if (!options.HasFestivalReminders())
        return std::nullopt;
    // HasFestivalReminders limits the lead to 0..2, which keeps it within DAY_NAMES. For example,
    // lead 1 on 12月24日 looks at 12月25日 and names it 明天.
    const GregorianDate date = GregorianDate::FromDayNumber(today.DayNumber() + options.festivalLead);
    const CLunarDay day(date, festivals);
    const std::string names = DayTexts::Festivals(day, options.OnlyImportantFestivals());
    if (names.empty())
        return std::nullopt;
    std::string text = DAY_NAMES[static_cast<std::size_t>(options.festivalLead)] + " " + DayTexts::MonthAndDay(date);
    // The lunar date is left out for a date the engine does not support.
    if (const std::string lunar = DayTexts::LunarDate(day); !lunar.empty())
        text += " " + lunar;
    return text + " " + names;
}
