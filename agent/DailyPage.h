#pragma once

#include "agent/AgentOptions.h"
#include "platform/GregorianDate.h"

#include <string>

class FestivalList;

// The info page's two local pages, GBK HTML that declares its charset. Made for the info
// page's web view of 371 x 248 pixels: nothing wider, and today's part on top, visible
// without scrolling.
namespace DailyPage
{
// Days ahead whose festivals the page lists.
constexpr int FESTIVAL_DAYS_AHEAD = 30;

// "vvinfo.html" of one day: the date and weekday, the lunar date, the sexagenary year,
// month and day with the zodiac, the solar term of the day or the next one, the day's
// festivals, the alarm when it is on, then the festivals of the next 30 days.
std::string Compose(const GregorianDate& today, const FestivalList& festivals, const AgentOptions& options);

// "vverror.html": today's page has not been made yet, and how to start tikora-agent.
std::string ComposeNotYetMade();
} // namespace DailyPage
