#pragma once

#include "platform/GregorianDate.h"

#include <string>

class CLunarDay;

// How the agent names a day in its page and its reminders. Texts are GBK.
namespace DayTexts
{
// "2026年12月13日"
std::string FullDate(const GregorianDate& date);
// "12月13日"
std::string MonthAndDay(const GregorianDate& date);
// "星期日"
std::string Weekday(const GregorianDate& date);
// "农历十一月初五", a leap month with "闰"; empty for a date the engine does not support.
std::string LunarDate(const CLunarDay& day);
// The festivals of the day from the list it was made with, joined as the clock page joins
// them; with importantOnly, only when the day's festival mark says important. Empty when
// none.
std::string Festivals(const CLunarDay& day, bool importantOnly);
// "10:05", the minute with two digits.
std::string Clock(int hour, int minute);
} // namespace DayTexts
