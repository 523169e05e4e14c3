/*
 * Builds the GBK texts that name a date, a lunar date, festivals and a clock time, from fixed GBK
 * pieces converted once when the program starts.
 */
#include "agent/DayTexts.h"

#include "calendar/CLunarDay.h"
#include "calendar/CalendarTables.h"
#include "calendar/FestivalList.h"
#include "platform/Gbk.h"

#include <array>
#include <cstdio>

namespace
{
const std::string YEAR = Gbk::Literal("年");
const std::string MONTH = Gbk::Literal("月");
const std::string DAY = Gbk::Literal("日");
const std::string LUNAR = Gbk::Literal("农历");
const std::string LEAP = Gbk::Literal("闰");
// Indexed by the weekday, 0 = Sunday.
const std::array<std::string, 7> WEEKDAYS = {
    Gbk::Literal("星期日"), Gbk::Literal("星期一"), Gbk::Literal("星期二"), Gbk::Literal("星期三"),
    Gbk::Literal("星期四"), Gbk::Literal("星期五"), Gbk::Literal("星期六"),
};
} // namespace

namespace DayTexts
{
std::string FullDate(const GregorianDate& date)
{
    return std::to_string(date.year) + YEAR + MonthAndDay(date);
}

std::string MonthAndDay(const GregorianDate& date)
{
    return std::to_string(date.month) + MONTH + std::to_string(date.day) + DAY;
}

std::string Weekday(const GregorianDate& date)
{
    // An invalid date gives an empty weekday instead of indexing the table.
    return date.IsValid() ? WEEKDAYS[static_cast<std::size_t>(date.Weekday())] : std::string();
}

std::string LunarDate(const CLunarDay& day)
{
    if (!day.IsSupported())
        return std::string();
    // The lunar month indexes MONTH_NUMERALS directly, so it must lie within that table; a leap
    // month puts the leap mark before the numeral.
    return LUNAR + (day.m_lunar.isLeap ? LEAP : std::string()) +
           MONTH_NUMERALS[static_cast<std::size_t>(day.m_lunar.month)] + MONTH + day.m_strLunarDay;
}

std::string Festivals(const CLunarDay& day, bool importantOnly)
{
    // With importantOnly, a day whose mark is anything but important gives empty text even when it
    // has festivals.
    if (importantOnly && day.m_nFestivalMark != FestivalMatch::MARK_IMPORTANT)
        return std::string();
    return day.m_strFestival;
}

std::string Clock(int hour, int minute)
{
    char text[16];
    // The hour is not padded but the minute is: 7 and 5 give "7:05".
    std::snprintf(text, sizeof text, "%d:%02d", hour, minute);
    return text;
}
} // namespace DayTexts
