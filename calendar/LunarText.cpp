/*
 * Fills the GBK lunar-text template with a supported CLunarDay's zodiac, month numeral, sexagenary
 * year, month and day names, solar term and festivals.
 */
#include "calendar/LunarText.h"

#include "calendar/CLunarDay.h"
#include "calendar/CalendarTables.h"
#include "platform/Gbk.h"

#include <cstdio>

namespace
{
// GBK never has '%' in a trail byte, so the converted text stays a sound format.
const std::string LUNAR_TEXT_FORMAT = Gbk::Literal("农历  %s年 %s月\r%s年 %s月 %s日\r%s\r%s");
} // namespace

std::string FormatLunarText(const CLunarDay& day)
{
    if (!day.IsSupported())
        return std::string();

    const char* arguments[] = {
        day.m_strZodiac.c_str(),
        MONTH_NUMERALS[static_cast<std::size_t>(day.m_lunar.month)].c_str(),
        day.m_strYearGanZhi.c_str(),
        day.m_strMonthGanZhi.c_str(),
        day.m_strDayGanZhi.c_str(),
        day.m_strSolarTerm.c_str(),
        day.m_strFestival.c_str(),
    };
    auto format = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, LUNAR_TEXT_FORMAT.c_str(), arguments[0], arguments[1],
                             arguments[2], arguments[3], arguments[4], arguments[5], arguments[6]);
    };
    // snprintf with a null buffer only returns the length the text needs. The string is sized to
    // that, and the second call writes size + 1 bytes, the last one the terminating null that
    // std::string already keeps room for.
    std::string text(static_cast<std::size_t>(format(nullptr, 0)), '\0');
    format(text.data(), text.size() + 1);
    return text;
}
