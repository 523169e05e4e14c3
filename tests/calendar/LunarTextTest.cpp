#include "calendar/CLunarDay.h"
#include "calendar/LunarText.h"
#include "platform/Gbk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CurrentDirectory.h"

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
        {"an unsupported date shows nothing", 2101, 1, 29, ""},
    };
    // No festival file in the current directory: line 4 stays empty.
    const TempFolder folder;
    const CurrentDirectory inFolder(folder.Path());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Gbk::ToUtf8(FormatLunarText(CLunarDay(c.year, c.month, c.day))), c.text);
    }
}
} // namespace
