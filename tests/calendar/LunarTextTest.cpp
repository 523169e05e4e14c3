/*
 * Checks the text FormatLunarText builds from CLunarDay values made with one lunar festival. The
 * text has four lines separated by carriage returns: the zodiac year and lunar month, the
 * stem-branch names of year, month and day, any solar term, and the festivals. A date outside the
 * supported range yields empty text.
 */
#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"
#include "calendar/LunarText.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(LunarText, ComposesFourLinesSeparatedByCarriageReturns)
{
    struct Case
    {
        const char* what;
        int year, month, day;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"a plain day", 2002, 6, 15, "农历  马年 五月\r壬午年 丙午月 甲寅日\r\r"},
        {"a solar term on line 3", 2002, 6, 21, "农历  马年 五月\r壬午年 丙午月 庚申日\r夏至\r"},
        {"month 12", 1901, 2, 18, "农历  鼠年 十二月\r庚子年 己丑月 丁卯日\r雨水\r"},
        {"a leap month shows the month it follows", 2001, 5, 23, "农历  蛇年 四月\r辛巳年 癸巳月 丙戌日\r\r"},
        {"festivals on line 4", 2020, 10, 1, "农历  鼠年 八月\r庚子年 乙酉月 丁丑日\r\r中秋节"},
        {"an unsupported date shows nothing", 2101, 1, 29, ""},
    };
    FestivalList festivals;
    // One line given to AddLine is enough here; its 8-15 date falls on 2020-10-01 in the cases
    // above.
    festivals.AddLine(Gbk::Literal("8,15,中秋节,2,1"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Gbk::ToUtf8(FormatLunarText(CLunarDay(c.year, c.month, c.day, festivals))), c.text);
    }
}
} // namespace
