#include "info/DailyInfo.h"

#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(DailyInfo, LocalPageIsTodaysOnlyOnTheDayOfTheMonthItWasFetched)
{
    struct Case
    {
        int fetchedDay;
        int today;
        std::string page;
    };
    const std::vector<Case> cases = {
        {15, 15, "vvinfo.html"},
        {1, 1, "vvinfo.html"},
        {31, 31, "vvinfo.html"},
        {15, 16, "vverror.html"}, // fetched yesterday
        {16, 15, "vverror.html"},
        {-1, 1, "vverror.html"}, // GETINFO missing: no day of the month
        {0, 1, "vverror.html"},  // GETINFO not a number
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fetched on " << c.fetchedDay << ", today " << c.today);
        EXPECT_EQ(DailyInfo::LocalPage(c.fetchedDay, c.today), c.page);
    }
}

TEST(DailyInfo, RefreshAddressSendsTheUserAsPercentEncodedGbkBytes)
{
    const std::string site = "http://vendor.test";
    struct Case
    {
        const char* what;
        std::string user;
        std::string query;
    };
    const std::vector<Case> cases = {
        // unreserved characters stand for themselves
        {"default user", "guest", "guest"},
        {"every unreserved kind", "AZaz09-._~", "AZaz09-._~"},
        {"empty", "", ""},
        // characters that would change the request
        {"spaces", "li ming ", "li%20ming%20"},
        {"query separators", "a&b=c", "a%26b%3Dc"},
        {"fragment and query marks", "#top?x", "%23top%3Fx"},
        {"an escape's own mark and a plus", "100%+1", "100%25%2B1"},
        {"slash", "a/b", "a%2Fb"},
        // Chinese: the GBK bytes, whatever UTF-8 would have been
        {"Chinese", Gbk::Literal("张三"), "%D5%C5%C8%FD"},
        {"mixed", Gbk::Literal("王 a&"), "%CD%F5%20a%26"},
        // bytes that are not GBK text go over as they stand
        {"control and high bytes", std::string("\x01\x7F\xFF", 3), "%01%7F%FF"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DailyInfo::RefreshAddress(site, c.user), "http://vendor.test/v11/today.php?vv=" + c.query);
    }
}
} // namespace
