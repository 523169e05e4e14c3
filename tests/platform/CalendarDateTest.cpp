/*
 * Checks the Gregorian helpers against the lunar engine's month lengths and GregorianDate's
 * weekdays for every month of years 1 to 9999. It also checks that they repeat every 400 years out
 * to the ends of the 32-bit year range, and that year 0 and negative years follow the leap-year
 * rules.
 */
#include "platform/CalendarDate.h"

#include "calendar/CLunarDay.h"
#include "calendar/GregorianDate.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
TEST(CalendarDate, AgreesWithTheLunarEngineOverFourDigitYears)
{
    for (int year = 1; year <= 9999; ++year)
        for (int month = 1; month <= 12; ++month)
        {
            const int days = Gregorian::DaysInMonth(year, month);
            // SolarMonthDays counts months from zero.
            ASSERT_EQ(days, CLunarDay::SolarMonthDays(year, month - 1)) << year << "-" << month;
            // Only the first and last day of each month are compared. Weekday counts one lower
            // than DayOfWeek.
            for (int day : {1, days})
                ASSERT_EQ(Gregorian::Weekday({year, month, day}) + 1, (GregorianDate{year, month, day}.DayOfWeek()))
                    << year << "-" << month << "-" << day;
        }
}

TEST(CalendarDate, RepeatsEvery400YearsToTheEndsOf32Bits)
{
    // 400 Gregorian years are 146097 days, whole weeks: dates 400 years apart share
    // their weekday and their month lengths.
    for (int32_t year : {INT32_MIN, INT32_MIN + 1, -4713, -401, -1, 0, 1, INT32_MAX - 400, INT32_MAX - 403})
        for (int month : {1, 2, 3, 12})
        {
            SCOPED_TRACE(testing::Message() << year << "-" << month);
            // Day 28 exists in every month, so the same date can be used whatever the month.
            EXPECT_EQ(Gregorian::Weekday({year, month, 28}), Gregorian::Weekday({year + 400, month, 28}));
            EXPECT_EQ(Gregorian::DaysInMonth(year, month), Gregorian::DaysInMonth(year + 400, month));
        }
    // Years before 1 keep the usual rule: 0 and -400 are divisible by 400, while -100 is a century
    // that is not.
    EXPECT_TRUE(Gregorian::IsLeapYear(0));
    EXPECT_TRUE(Gregorian::IsLeapYear(-4));
    EXPECT_FALSE(Gregorian::IsLeapYear(-100));
    EXPECT_TRUE(Gregorian::IsLeapYear(-400));
}
} // namespace
