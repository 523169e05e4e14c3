#include "calendar/CLunarDay.h"
#include "calendar/CalendarTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr std::uint32_t UNUSED_BITS = 0xFFFE0000; // bits 17..31

TEST(CalendarTables, EveryLunarYearEntryIsWellFormed)
{
    EXPECT_EQ(LUNAR_INFO.back(), 0x0D520u) << "the entry of 2100 closes the table";
    for (std::size_t i = 0; i < LUNAR_INFO.size(); ++i)
    {
        const int year = FIRST_LUNAR_YEAR + static_cast<int>(i);
        SCOPED_TRACE(year);
        EXPECT_EQ(LUNAR_INFO[i] & UNUSED_BITS, 0u);
        const int leap = CLunarDay::LeapMonth(year);
        EXPECT_TRUE(leap >= 0 && leap <= 12) << "leap month " << leap;
        // A lunar year of 12 months has 353 to 355 days, one of 13 months 383 to 385.
        const int days = CLunarDay::LunarYearDays(year);
        const int shortest = leap == 0 ? 353 : 383;
        EXPECT_GE(days, shortest);
        EXPECT_LE(days, shortest + 2);
    }
}

TEST(CalendarTables, LunarYearsCoverTheSupportedRangeExactly)
{
    int total = 0;
    for (int year = FIRST_LUNAR_YEAR; year < FIRST_LUNAR_YEAR + LUNAR_YEAR_COUNT; ++year)
        total += CLunarDay::LunarYearDays(year);
    EXPECT_EQ(total, 73412);
    EXPECT_EQ(total, CLunarDay::LAST_SUPPORTED_DATE.DayNumber() - CLunarDay::FIRST_SUPPORTED_DATE.DayNumber() + 1);
}

TEST(CalendarTables, ReadsTheMonthsOf1900)
{
    const std::vector<int> regular = {29, 30, 29, 29, 30, 29, 30, 30, 30, 30, 29, 30};
    for (int month = 1; month <= 12; ++month)
    {
        SCOPED_TRACE(month);
        EXPECT_EQ(CLunarDay::LunarMonthDays(1900, month), regular[static_cast<std::size_t>(month - 1)]);
    }
    EXPECT_EQ(CLunarDay::LeapMonth(1900), 8);
    EXPECT_EQ(CLunarDay::LeapMonthDays(1900), 29);
    EXPECT_EQ(CLunarDay::LunarYearDays(1900), 384);
    EXPECT_EQ(CLunarDay::LeapMonthDays(1901), 0) << "no leap month";
    EXPECT_EQ(CLunarDay::LeapMonthDays(1906), 30) << "16554: long leap 4th month";
}

TEST(CalendarTables, GivesGregorianMonthLengths)
{
    struct Case
    {
        int year;
        int monthIndex;
        int days;
    };
    const std::vector<Case> cases = {
        // February by the leap-year rule
        {1900, 1, 28}, // divisible by 100, not by 400
        {2100, 1, 28},
        {2000, 1, 29}, // divisible by 400
        {2004, 1, 29},
        {2001, 1, 28},
        // the other months from the table
        {2001, 0, 31},
        {2001, 3, 30},
        {2004, 11, 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.year << " month index " << c.monthIndex);
        EXPECT_EQ(CLunarDay::SolarMonthDays(c.year, c.monthIndex), c.days);
    }
}

TEST(CalendarTables, EachSolarTermKeyStandsForOneDateInOrder)
{
    for (std::size_t i = 0; i < SOLAR_TERM_KEYS.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NE(SOLAR_TERM_KEYS[i] % 30, 1) << "the key of a 31st would also match the 1st of the next month";
        if (i > 0)
        {
            EXPECT_LT(SOLAR_TERM_KEYS[i - 1], SOLAR_TERM_KEYS[i]);
        }
    }
}
} // namespace
