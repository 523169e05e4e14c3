/*
 * Tests the GBK HTML page that DailyPage::Compose builds for one day from the festival list,
 * holiday schedule and options, and the placeholder page from ComposeNotYetMade. Each page is
 * converted to UTF-8 and searched for fragments, so the tests check content and order rather than
 * the exact markup.
 */
#include "agent/DailyPage.h"

#include "calendar/FestivalList.h"
#include "calendar/HolidaySchedule.h"
#include "platform/Gbk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// Each UTF-8 line is passed through Gbk::Literal before AddLine, so the list parses GBK text.
FestivalList Festivals(std::initializer_list<const char*> utf8Lines)
{
    FestivalList list;
    for (const char* line : utf8Lines)
        list.AddLine(Gbk::Literal(line));
    return list;
}

HolidaySchedule Holidays(std::initializer_list<const char*> utf8Lines)
{
    HolidaySchedule schedule;
    for (const char* line : utf8Lines)
        schedule.AddLine(Gbk::Literal(line));
    return schedule;
}

AgentOptions AlarmAt(int hour, int minute)
{
    AgentOptions options;
    options.alarmOn = true;
    options.alarmTime = TimeOfDay{hour, minute};
    return options;
}

// The page as the web view reads it: GBK, shown here as UTF-8.
std::string PageOf(const GregorianDate& day, const FestivalList& festivals, const AgentOptions& options = {},
                   const HolidaySchedule& holidays = {})
{
    const std::string page = DailyPage::Compose(day, festivals, holidays, options);
    const std::optional<std::string> utf8 = Gbk::ToUtf8(page);
    // A page that is not GBK fails here. Returning an empty string then makes the later substring
    // checks fail instead of using a missing value.
    EXPECT_TRUE(utf8.has_value()) << "the page is not GBK";
    return utf8.value_or(std::string());
}
} // namespace

TEST(DailyPage, ShowsTheDayItsLunarDateTermFestivalsAndAlarm)
{
    // The second field of the first line, "11,5,农历节,2,0", is 2, and the festival appears on
    // 2026-12-13, whose lunar date is 十一月初五. So that line is matched by lunar date, while the
    // lines with 1 are Gregorian.
    const FestivalList festivals = Festivals({"12,13,公祭日,1,1", "11,5,农历节,2,0", "1,1,元旦,1,1", "1,12,太远,1,0"});
    const std::string page = PageOf({2026, 12, 13}, festivals, AlarmAt(7, 5));

    EXPECT_THAT(page, HasSubstr("<meta charset=\"GBK\">"));
    EXPECT_THAT(page, HasSubstr("2026年12月13日 星期日"));
    EXPECT_THAT(page, HasSubstr("农历十一月初五"));
    EXPECT_THAT(page, HasSubstr("丙午年 庚子月 辛酉日 属马"));
    EXPECT_THAT(page, HasSubstr("下一节气 冬至 12月22日 还有 9 天"));
    EXPECT_THAT(page, HasSubstr("今日节日 公祭日农历节")); // joined as the clock page joins them
    EXPECT_THAT(page, HasSubstr("闹钟 7:05"));
    // The next 30 days: 2027-01-01 is 19 days ahead, 2027-01-12 is 30, 2027-01-13 would be 31.
    EXPECT_THAT(page, HasSubstr("<td>1月1日</td><td>元旦</td><td class=\"days\">还有 19 天</td>"));
    EXPECT_THAT(page, HasSubstr("还有 30 天"));
    const FestivalList beyond = Festivals({"1,13,太远,1,0"});
    EXPECT_THAT(PageOf({2026, 12, 13}, beyond), Not(HasSubstr("太远")));
}

TEST(DailyPage, TodaysTermLeapMonthAndWhatIsLeftOut)
{
    const FestivalList none;
    // 2026-12-22 is itself the solstice term day, so the next-term line gives way to today's term.
    // The default options and the empty list leave out the alarm, today's festivals and the table
    // of festivals ahead.
    const std::string solstice = PageOf({2026, 12, 22}, none);
    EXPECT_THAT(solstice, HasSubstr("今日节气 冬至"));
    EXPECT_THAT(solstice, Not(HasSubstr("下一节气")));
    EXPECT_THAT(solstice, Not(HasSubstr("闹钟"))); // the alarm is off
    EXPECT_THAT(solstice, Not(HasSubstr("今日节日")));
    EXPECT_THAT(solstice, Not(HasSubstr("class=\"ahead\"")));

    // The page expects this date to fall in a leap sixth lunar month, which shows the leap prefix.
    EXPECT_THAT(PageOf({2025, 7, 25}, none), HasSubstr("农历闰六月初一"));

    AgentOptions unreadable = AlarmAt(7, 5);
    // The alarm is switched on but has no time, and the page then leaves the alarm line out, just
    // as if the alarm were off.
    unreadable.alarmTime.reset();
    EXPECT_THAT(PageOf({2026, 12, 13}, none, unreadable), Not(HasSubstr("闹钟")));

    // Past the lunar table: the Gregorian date alone.
    const std::string late = PageOf({2102, 3, 1}, none);
    // The year 2102 is past the lunar table, so the weekday still appears but every lunar part is
    // dropped.
    EXPECT_THAT(late, HasSubstr("2102年3月1日 星期三"));
    EXPECT_THAT(late, Not(HasSubstr("农历")));
}

TEST(DailyPage, FestivalNamesFromTheUsersFileAreShownAsText)
{
    const std::string page = PageOf({2026, 12, 13}, Festivals({"12,13,<b>\"节\"&</b>,1,0"}));
    // Each of <, >, " and & in the user's name is replaced by its entity, so the name cannot add
    // markup to the page.
    EXPECT_THAT(page, HasSubstr("今日节日 &lt;b&gt;&quot;节&quot;&amp;&lt;/b&gt;"));
    EXPECT_THAT(page, Not(HasSubstr("<b>")));
}

TEST(DailyPage, ThePageForADayNotYetMadeSaysHowToStartTheAgent)
{
    const std::optional<std::string> page = Gbk::ToUtf8(DailyPage::ComposeNotYetMade());
    ASSERT_TRUE(page.has_value());
    EXPECT_THAT(*page, HasSubstr("<meta charset=\"GBK\">"));
    EXPECT_THAT(*page, HasSubstr("今日资讯尚未生成"));
    // The "&" that starts the agent in the background is written as an entity in the page's HTML.
    EXPECT_THAT(*page, HasSubstr("tikora-agent &amp;"));
}

TEST(DailyPage, TodaysHolidayMarkAndTheComingHolidays)
{
    // The schedule of early 2026, 劳动节 moved to span two months.
    const HolidaySchedule schedule = Holidays({"2026-02-14 2026-02-14 班 春节", "2026-02-15 2026-02-23 休 春节",
                                               "2026-04-04 2026-04-06 休 清明节", "2026-04-30 2026-05-04 休 劳动节",
                                               "2026-06-19 2026-06-19 休 端午节", "2026-10-01 2026-10-07 休 国庆节"});
    const FestivalList none;

    const std::string dayOff = PageOf({2026, 2, 16}, none, {}, schedule);
    // 16 February is the second day of the 15–23 February span.
    EXPECT_THAT(dayOff, HasSubstr("<span class=\"mark off\">休</span> 春节假期 第 2 天"));
    // Today's holiday is not among the coming ones; the next three are, with their dates.
    EXPECT_THAT(dayOff, HasSubstr("放假安排"));
    EXPECT_THAT(dayOff, Not(HasSubstr("春节 放假")));
    // From 16 February, 4 April is 12 + 31 + 4 = 47 days ahead. 19 June is 47 + 26 + 31 + 19 = 123
    // days ahead.
    EXPECT_THAT(dayOff, HasSubstr("<td>4月4日至6日</td><td>清明节 放假 3 天</td><td class=\"days\">还有 47 天</td>"));
    EXPECT_THAT(dayOff, HasSubstr("<td>4月30日至5月4日</td><td>劳动节 放假 5 天</td>"));
    EXPECT_THAT(dayOff, HasSubstr("<td>6月19日</td><td>端午节 放假 1 天</td><td class=\"days\">还有 123 天</td>"));
    // The list stops at three, so the fourth coming holiday, 国庆节, is left out.
    EXPECT_THAT(dayOff, Not(HasSubstr("国庆节")));
    // Today's part comes first: the mark right below the date, the lists after it.
    EXPECT_LT(dayOff.find("春节假期"), dayOff.find("农历"));
    EXPECT_LT(dayOff.find("农历"), dayOff.find("放假安排"));

    const std::string workDay = PageOf({2026, 2, 14}, none, {}, schedule);
    EXPECT_THAT(workDay, HasSubstr("<span class=\"mark work\">班</span> 调休上班（春节）"));
    // On the make-up work day of 14 February, the holiday that starts the next day is 1 day ahead.
    EXPECT_THAT(workDay, HasSubstr("<td>2月15日至23日</td><td>春节 放假 9 天</td><td class=\"days\">还有 1 天</td>"));

    const std::string ordinary = PageOf({2026, 3, 2}, none, {}, schedule);
    EXPECT_THAT(ordinary, Not(HasSubstr("假期")));
    EXPECT_THAT(ordinary, Not(HasSubstr("调休")));
    EXPECT_THAT(ordinary, Not(HasSubstr("class=\"mark")));
    EXPECT_THAT(ordinary, HasSubstr("清明节 放假 3 天"));

    // After the schedule's last holiday: no list at all.
    const std::string after = PageOf({2026, 10, 8}, none, {}, schedule);
    // Once no holiday remains ahead, the whole section, heading and table, is left out.
    EXPECT_THAT(after, Not(HasSubstr("放假安排")));
    EXPECT_THAT(after, Not(HasSubstr("class=\"ahead\"")));
}
