/*
 * Checks the lunar year table and the solar term keys through LeapMonth, LunarYearDays,
 * LunarMonthDays and LeapMonthDays rather than by reading bits. One test bounds every year entry,
 * one sums the year lengths against the span of dates CLunarDay supports, one spells out the
 * months of 1900, and one checks that the solar term keys rise strictly.
 */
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
        // Entry i belongs to year FIRST_LUNAR_YEAR + i, so the accessors are called with the year
        // and not with the index.
        const int year = FIRST_LUNAR_YEAR + static_cast<int>(i);
        SCOPED_TRACE(year);
        EXPECT_EQ(LUNAR_INFO[i] & UNUSED_BITS, 0u);
        const int leap = LeapMonth(year);
        EXPECT_TRUE(leap >= 0 && leap <= 12) << "leap month " << leap;
        // A lunar year of 12 months has 353 to 355 days, one of 13 months 383 to 385.
        const int days = LunarYearDays(year);
        // A leap value of 0 means no leap month, which selects the 12-month bounds; any other
        // value selects the 13-month ones.
        const int shortest = leap == 0 ? 353 : 383;
        EXPECT_GE(days, shortest);
        EXPECT_LE(days, shortest + 2);
    }
}

TEST(CalendarTables, LunarYearsCoverTheSupportedRangeExactly)
{
    int total = 0;
    for (int year = FIRST_LUNAR_YEAR; year < FIRST_LUNAR_YEAR + LUNAR_YEAR_COUNT; ++year)
        total += LunarYearDays(year);
    EXPECT_EQ(total, 73412);
    // The year lengths must add up to the inclusive day count between the first and last supported
    // dates, hence the + 1, so an entry that is a day too long or too short fails here.
    EXPECT_EQ(total, CLunarDay::LAST_SUPPORTED_DATE.DayNumber() - CLunarDay::FIRST_SUPPORTED_DATE.DayNumber() + 1);
}

TEST(CalendarTables, ReadsTheMonthsOf1900)
{
    const std::vector<int> regular = {29, 30, 29, 29, 30, 29, 30, 30, 30, 30, 29, 30};
    for (int month = 1; month <= 12; ++month)
    {
        SCOPED_TRACE(month);
        EXPECT_EQ(LunarMonthDays(1900, month), regular[static_cast<std::size_t>(month - 1)]);
    }
    EXPECT_EQ(LeapMonth(1900), 8);
    EXPECT_EQ(LeapMonthDays(1900), 29);
    EXPECT_EQ(LunarYearDays(1900), 384);
    EXPECT_EQ(LeapMonthDays(1901), 0) << "no leap month";
    EXPECT_EQ(LeapMonthDays(1906), 30) << "16554: long leap 4th month";
}

TEST(CalendarTables, EachSolarTermKeyStandsForOneDateInOrder)
{
    for (std::size_t i = 0; i < SOLAR_TERM_KEYS.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NE(SOLAR_TERM_KEYS[i] % 30, 1) << "the key of a 31st would also match the 1st of the next month";
        if (i > 0)
        {
            // Strictly increasing, which also rules out two equal keys.
            EXPECT_LT(SOLAR_TERM_KEYS[i - 1], SOLAR_TERM_KEYS[i]);
        }
    }
}
} // namespace
