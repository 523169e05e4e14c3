#include "agent/DailyPage.h"

#include "agent/DayTexts.h"
#include "calendar/CLunarDay.h"
#include "calendar/HolidaySchedule.h"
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
    "td.days{white-space:nowrap;text-align:right;color:#667}\ntable+p{margin-top:4px}\n"
    ".mark{padding:0 3px;border-radius:3px;color:#fff;font-size:12px}\n.off{background:#c33}\n"
    ".work{background:#5a6878}\n"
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

// The solar term of the day, else the next one with its date and the days to go.
std::string SolarTermLine(const GregorianDate& today, const CLunarDay& day)
{
    if (!day.m_strSolarTerm.empty())
        return Gbk::Literal("今日节气 ") + day.m_strSolarTerm;
    for (int ahead = 1; ahead <= SOLAR_TERM_SEARCH_DAYS; ++ahead)
    {
        const GregorianDate date = DaysAfter(today, ahead);
        const CLunarDay next(date);
        if (!next.m_strSolarTerm.empty())
            return Gbk::Literal("下一节气 ") + next.m_strSolarTerm + " " + DayTexts::MonthAndDay(date) + " " +
                   DaysToGo(ahead);
    }
    return std::string();
}

// "休 春节假期 第 3 天" or "班 调休上班（春节）", the mark drawn as a badge; empty for a
// day outside the schedule.
std::string HolidayLine(const HolidayDay& day)
{
    if (day.mark == HolidayMark::None)
        return std::string();
    const bool dayOff = day.mark == HolidayMark::DayOff;
    const std::string badge =
        std::string("<span class=\"mark ") + (dayOff ? "off" : "work") + "\">" + MarkText(day.mark) + "</span> ";
    const std::string name = Escaped(day.name);
    if (dayOff)
        return Paragraph(badge + name + Gbk::Literal("假期 第 ") + std::to_string(day.dayOfPeriod) + Gbk::Literal(" 天"));
    return Paragraph(badge + Gbk::Literal("调休上班（") + name + Gbk::Literal("）"));
}

std::string TodaySection(const GregorianDate& today, const FestivalList& festivals, const HolidaySchedule& holidays,
                         const AgentOptions& options)
{
    const CLunarDay day = CLunarDay(today, festivals);
    std::string html = "<h1>" + DayTexts::FullDate(today) + " " + DayTexts::Weekday(today) + "</h1>\n";
    html += HolidayLine(holidays.DayOf(today));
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

// One row of a list of days ahead: when, what (already HTML), and the days to go.
std::string AheadRow(const std::string& when, const std::string& what, int days)
{
    return "<tr><td>" + when + "</td><td>" + what + "</td><td class=\"days\">" + DaysToGo(days) + "</td></tr>\n";
}

// A titled list of rows; empty without rows.
std::string AheadList(const std::string& title, const std::string& rows)
{
    return rows.empty() ? std::string() : Paragraph(title) + "<table>\n" + rows + "</table>\n";
}

std::string FestivalsAhead(const GregorianDate& today, const FestivalList& festivals)
{
    std::string rows;
    for (int ahead = 1; ahead <= DailyPage::FESTIVAL_DAYS_AHEAD; ++ahead)
    {
        const GregorianDate date = DaysAfter(today, ahead);
        const std::string names = DayTexts::Festivals(CLunarDay(date, festivals), false);
        if (!names.empty())
            rows += AheadRow(DayTexts::MonthAndDay(date), Escaped(names), ahead);
    }
    return AheadList(Gbk::Literal("未来 ") + std::to_string(DailyPage::FESTIVAL_DAYS_AHEAD) + Gbk::Literal(" 天的节日"),
                     rows);
}

// "2月15日至23日", "4月30日至5月4日", or the one day "1月1日".
std::string PeriodDates(const HolidayPeriod& period)
{
    const std::string first = DayTexts::MonthAndDay(period.first);
    if (period.last.DayNumber() == period.first.DayNumber())
        return first;
    const bool sameMonth = period.last.year == period.first.year && period.last.month == period.first.month;
    return first + Gbk::Literal("至") +
           (sameMonth ? std::to_string(period.last.day) + Gbk::Literal("日") : DayTexts::MonthAndDay(period.last));
}

// The next holidays of the schedule: "春节 放假 9 天" with their dates and the days to go.
std::string HolidaysAhead(const GregorianDate& today, const HolidaySchedule& holidays)
{
    std::string rows;
    for (const HolidayPeriod& period : holidays.HolidaysAfter(today, DailyPage::COMING_HOLIDAYS))
    {
        const int length = period.last.DayNumber() - period.first.DayNumber() + 1;
        rows += AheadRow(PeriodDates(period),
                         Escaped(period.name) + Gbk::Literal(" 放假 ") + std::to_string(length) + Gbk::Literal(" 天"),
                         period.first.DayNumber() - today.DayNumber());
    }
    return AheadList(Gbk::Literal("放假安排"), rows);
}

std::string AheadSection(const GregorianDate& today, const FestivalList& festivals, const HolidaySchedule& holidays)
{
    const std::string lists = FestivalsAhead(today, festivals) + HolidaysAhead(today, holidays);
    return lists.empty() ? std::string() : "<div class=\"ahead\">" + lists + "</div>\n";
}
} // namespace

namespace DailyPage
{
std::string Compose(const GregorianDate& today, const FestivalList& festivals, const HolidaySchedule& holidays,
                    const AgentOptions& options)
{
    return std::string(PAGE_HEAD) + TodaySection(today, festivals, holidays, options) +
           AheadSection(today, festivals, holidays) + std::string(PAGE_TAIL);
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
