#pragma once

#include <string>

// The daily information the info page shows (no wx): which of the two local pages that
// another program keeps in the message folder is current, and the vendor's address of
// the daily information for a user.
namespace DailyInfo
{
// The local pages, by file name in the message folder: the one fetched on the day
// GETINFO names, and the one for every other day.
constexpr const char* TODAY_PAGE = "vvinfo.html";
constexpr const char* STALE_PAGE = "vverror.html";

// TODAY_PAGE when the day of the month the pages were fetched on is today's day of the
// month, else STALE_PAGE. Month and year are not compared: the program that fetches the
// pages records only the day.
const char* LocalPage(int fetchedDay, int today);

// The vendor's daily information for a user: site ("http://host", no closing '/'), the
// path "/v11/today.php" and the query "vv=" with the user's name (GBK). Every byte of
// the name but the unreserved characters is percent-encoded, so that '&', '#', '?' or a
// space in a name cannot change the request, and its Chinese characters go over as
// their GBK bytes, as the vendor reads them, whatever the web engine would have chosen.
std::string RefreshAddress(const std::string& site, const std::string& user);
} // namespace DailyInfo
