#include "agent/DailyPage.h"

#include "agent/DayTexts.h"
#include "calendar/CLunarDay.h"
#include "platform/Gbk.h"

#include <string_view>

namespace
{
// The longest gap between two solar terms is 16 days; a month covers it.
constexpr int SOLAR_TERM_SEARCH_DAYS = 31;

// No horizontal scrolling: long names wrap inside the 371 pixels.
constexpr std::string_view PAGE_HEAD =
    "<!DOCTYPE html>\n<html><head><meta charset=\"GBK\">\n<style>\n"
    "body{margin:6px 8px;font:13px/1.45 sans-serif;color:#1d2b3a;background:#fff;"
    "overflow-x:hidden;word-wrap:break-word}\n"
    "h1{font-size:16px;margin:0}\np{margin:0}\n.lunar{color:#b22;font-size:15px}\n"
    ".ahead{margin-top:6px;padding-top:3px;border-top:1px solid #c8d0dc;font-size:12px}\n"
    "table{border-collapse:collapse;width:100%}\ntd{padding:0 6px 0 0;vertical-align:top}\n"
    "td.days{white-space:nowrap;text-align:right;color:#667}\n"
    "</style></head><body>\n";
constexpr std::string_view PAGE_TAIL = "</body></html>\n";

// Festival names come from the user's file. '<', '>', '&' and '"' are below 0x40, so
// they are never the second byte of a GBK character and can be replaced byte by byte.
std::string Escaped(std::string_view gbk)
{
    std::string text;
    for (const char c : gbk)
    {
        switch (c)
        {
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '&': text += "&amp;"; break;
        case '"': text += "&quot;"; break;
        default: text += c;
        }
    }
    return text;
}

std::string Paragraph(const std::string& gbk, std::string_view htmlClass = {})
{
    const std::string open = htmlClass.empty() ? "<p>" : "<p class=\"" + std::string(htmlClass) + "\">";
    return open + gbk + "</p>\n";
}

// "还有 9 天"
std::string DaysToGo(int days)
{
    return Gbk::Literal("还有 ") + std::to_string(days) + Gbk::Literal(" 天");
}

GregorianDate DaysAfter(const GregorianDate& date, int days)
{
    return GregorianDate::FromDayNumber(date.DayNumber() + days);
}

CLunarDay LunarDayOf(const GregorianDate& date, const FestivalList& festivals)
{
    return CLunarDay(date.year, date.month, date.day, festivals);
}

// The solar term of the day, else the next one with its date and the days to go.
std::string SolarTermLine(const GregorianDate& today, const CLunarDay& day)
{
    if (!day.m_strSolarTerm.empty())
        return Gbk::Literal("今日节气 ") + day.m_strSolarTerm;
    for (int ahead = 1; ahead <= SOLAR_TERM_SEARCH_DAYS; ++ahead)
    {
        const GregorianDate date = DaysAfter(today, ahead);
        const CLunarDay next(date.year, date.month, date.day);
        if (!next.m_strSolarTerm.empty())
            return Gbk::Literal("下一节气 ") + next.m_strSolarTerm + " " + DayTexts::MonthAndDay(date) + " " +
                   DaysToGo(ahead);
    }
    return std::string();
}

std::string TodaySection(const GregorianDate& today, const FestivalList& festivals, const AgentOptions& options)
{
    const CLunarDay day = LunarDayOf(today, festivals);
    std::string html = "<h1>" + DayTexts::FullDate(today) + " " + DayTexts::Weekday(today) + "</h1>\n";
    if (day.IsSupported())
    {
        html += Paragraph(DayTexts::LunarDate(day), "lunar");
        html += Paragraph(day.m_strYearGanZhi + Gbk::Literal("年 ") + day.m_strMonthGanZhi + Gbk::Literal("月 ") +
                          day.m_strDayGanZhi + Gbk::Literal("日 属") + day.m_strZodiac);
        html += Paragraph(SolarTermLine(today, day));
    }
    const std::string todays = DayTexts::Festivals(day, false);
    if (!todays.empty())
        html += Paragraph(Gbk::Literal("今日节日 ") + Escaped(todays));
    if (options.HasAlarm())
        html += Paragraph(Gbk::Literal("闹钟 ") + DayTexts::Clock(options.alarmTime->hour, options.alarmTime->minute));
    return html;
}

std::string FestivalsAheadSection(const GregorianDate& today, const FestivalList& festivals)
{
    std::string rows;
    for (int ahead = 1; ahead <= DailyPage::FESTIVAL_DAYS_AHEAD; ++ahead)
    {
        const GregorianDate date = DaysAfter(today, ahead);
        const std::string names = DayTexts::Festivals(LunarDayOf(date, festivals), false);
        if (!names.empty())
            rows += "<tr><td>" + DayTexts::MonthAndDay(date) + "</td><td>" + Escaped(names) +
                    "</td><td class=\"days\">" + DaysToGo(ahead) + "</td></tr>\n";
    }
    if (rows.empty())
        return std::string();
    return "<div class=\"ahead\">" + Paragraph(Gbk::Literal("未来 ") + std::to_string(DailyPage::FESTIVAL_DAYS_AHEAD) + Gbk::Literal(" 天的节日")) + "<table>\n" + rows +
           "</table></div>\n";
}
} // namespace

namespace DailyPage
{
std::string Compose(const GregorianDate& today, const FestivalList& festivals, const AgentOptions& options)
{
    return std::string(PAGE_HEAD) + TodaySection(today, festivals, options) +
           FestivalsAheadSection(today, festivals) + std::string(PAGE_TAIL);
}

std::string ComposeNotYetMade()
{
    return std::string(PAGE_HEAD) + "<h1>" + Gbk::Literal("今日资讯尚未生成") + "</h1>\n" +
           Paragraph(Gbk::Literal("今天的资讯页由后台程序 tikora-agent 生成。它随桌面会话自动启动；"
                                  "若未运行，请在终端中输入：")) +
           Paragraph("<code>tikora-agent &amp;</code>") +
           Paragraph(Gbk::Literal("片刻之后重新打开本页即可。")) + std::string(PAGE_TAIL);
}
} // namespace DailyPage
