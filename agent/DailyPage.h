#pragma once

#include "agent/AgentOptions.h"
#include "platform/GregorianDate.h"

#include <cstddef>
#include <string>

class FestivalList;
class HolidaySchedule;

// The info page's two local pages, GBK HTML that declares its charset. Made for the info
// page's web view of 371 x 248 pixels: nothing wider, and today's part on top, visible
// without scrolling.
namespace DailyPage
{
// Days ahead whose festivals the page lists.
constexpr int FESTIVAL_DAYS_AHEAD = 30;
// Holidays of the schedule the page lists after today.
constexpr std::size_t COMING_HOLIDAYS = 3;

// "vvinfo.html" of one day: the date and weekday, the day's 休 or 班 of the holiday
// schedule, the lunar date, the sexagenary year, month and day with the zodiac, the solar
// term of the day or the next one, the day's festivals, the alarm when it is on, then the
// festivals of the next 30 days and the next holidays of the schedule.
std::string Compose(const GregorianDate& today, const FestivalList& festivals, const HolidaySchedule& holidays,
                    const AgentOptions& options);

// "vverror.html": today's page has not been made yet, and how to start tikora-agent.
std::string ComposeNotYetMade();
} // namespace DailyPage
