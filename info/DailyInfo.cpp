/*
 * Picks a local page by comparing day numbers, and builds the refresh address by plain
 * concatenation.
 */
#include "info/DailyInfo.h"

#include "platform/PercentEncoding.h"

namespace
{
constexpr const char* REFRESH_PATH = "/v11/today.php";
constexpr const char* USER_QUERY = "?vv=";
} // namespace

namespace DailyInfo
{
const char* LocalPage(int fetchedDay, int today)
{
    return fetchedDay == today ? TODAY_PAGE : STALE_PAGE;
}

std::string RefreshAddress(const std::string& site, const std::string& user)
{
    return site + REFRESH_PATH + USER_QUERY + PercentEncoding::Encode(user, PercentEncoding::IsUnreserved);
}
} // namespace DailyInfo
