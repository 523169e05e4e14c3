/*
 * Checks GregorianDate's calendar arithmetic: the leap-year rule with year 0 standing for 1 BC,
 * and a day number counted from 1970-01-01, with weekdays counted from Sunday as 0. It also checks
 * that dates of four-digit years are valid and that the YYYY-MM-DD text works in both directions.
 * One test walks every day from 0001-01-01 to 9999-12-31 and checks each day against the one
 * before it, so a gap or a doubled day anywhere fails.
 */
#include "platform/GregorianDate.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
TEST(GregorianDate, GivesMonthLengthsByTheLeapYearRule)
{
    struct Case
    {
        int32_t year;
        int month;
        int days;
    };
    // Negative years follow the same rule through year 0: -4 and -400 are leap years, and -100 is
    // not.
    const std::vector<Case> cases = {
        {1900, 2, 28}, // divisible by 100, not by 400
        {2100, 2, 28},
        {2000, 2, 29}, // divisible by 400
        {2004, 2, 29},
        {2001, 2, 28},
        {0, 2, 29}, // 1 BC
        {-4, 2, 29},
        {-100, 2, 28},
        {-400, 2, 29},
        {2001, 1, 31},
        {2001, 4, 30},
        {2004, 12, 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        EXPECT_EQ(GregorianDate::DaysInMonth(c.year, c.month), c.days);
        if (c.month == 2)
        {
            EXPECT_EQ(GregorianDate::IsLeapYear(c.year), c.days == 29);
        }
    }
}

TEST(GregorianDate, CountsDaysAndWeekdaysWithoutAGapOverFourDigitYears)
{
    const int first = GregorianDate{1, 1, 1}.DayNumber();
    const int last = GregorianDate{9999, 12, 31}.DayNumber();
    EXPECT_EQ((GregorianDate{1970, 1, 1}.DayNumber()), 0);
    EXPECT_EQ((GregorianDate{1970, 1, 1}.Weekday()), 4) << "a Thursday";
    EXPECT_EQ((GregorianDate{1, 1, 1}.Weekday()), 1) << "a Monday";
    // 9999*365 + 2499 - 99 + 24 = 3652059 days, so the day numbers must run without a gap over
    // exactly that many.
    EXPECT_EQ(last - first + 1, 9999 * 365 + 9999 / 4 - 9999 / 100 + 9999 / 400);

    GregorianDate before = GregorianDate::FromDayNumber(first);
    ASSERT_EQ(before, (GregorianDate{1, 1, 1}));
    for (int dayNumber = first + 1; dayNumber <= last; ++dayNumber)
    {
        const GregorianDate date = GregorianDate::FromDayNumber(dayNumber);
        const bool nextMonth = before.day == GregorianDate::DaysInMonth(before.year, before.month);
        const GregorianDate expected = !nextMonth         ? GregorianDate{before.year, before.month, before.day + 1}
                                       : before.month < 12 ? GregorianDate{before.year, before.month + 1, 1}
                                                           : GregorianDate{before.year + 1, 1, 1};
        ASSERT_EQ(date, expected) << "after " << before.IsoText();
        ASSERT_TRUE(date.IsValid()) << date.IsoText();
        ASSERT_EQ(date.DayNumber(), dayNumber) << date.IsoText();
        // Weekdays step by one and wrap from 6 back to 0 after each Saturday.
        ASSERT_EQ(date.Weekday(), (before.Weekday() + 1) % 7) << date.IsoText();
        before = date;
    }
}

TEST(GregorianDate, RepeatsEvery400YearsToTheEndsOf32Bits)
{
    // 400 Gregorian years are 146097 days, whole weeks: dates 400 years apart share
    // their weekday and their month lengths.
    for (int32_t year : {INT32_MIN, INT32_MIN + 1, -4713, -401, -1, 0, 1, INT32_MAX - 400, INT32_MAX - 403})
        for (int month : {1, 2, 3, 12})
        {
            SCOPED_TRACE(testing::Message() << year << "-" << month);
            // Day 28 exists in every month, so each date tested is a real one. year + 400 stays
            // within int32_t, since INT32_MAX - 400 reaches INT32_MAX exactly.
            const int weekday = GregorianDate{year, month, 28}.Weekday();
            EXPECT_TRUE(weekday >= 0 && weekday <= 6) << weekday;
            // 146097 / 7 = 20871 weeks, so the weekday must not move.
            EXPECT_EQ(weekday, (GregorianDate{year + 400, month, 28}.Weekday()));
            EXPECT_EQ(GregorianDate::DaysInMonth(year, month), GregorianDate::DaysInMonth(year + 400, month));
        }
}

TEST(GregorianDate, IsValidForExistingDatesOfFourDigitYears)
{
    EXPECT_TRUE((GregorianDate{2024, 2, 29}.IsValid()));
    EXPECT_TRUE((GregorianDate{9999, 12, 31}.IsValid()));
    // Valid years are 1 to 9999: year 0 and year 10000 fail even on January 1. Month 0 or 13 and
    // day 0 fail in any year.
    for (const GregorianDate& date : {GregorianDate{2023, 2, 29}, GregorianDate{2024, 4, 31}, GregorianDate{2024, 0, 1},
                                      GregorianDate{2024, 13, 1}, GregorianDate{2024, 1, 0}, GregorianDate{0, 1, 1},
                                      GregorianDate{10000, 1, 1}})
        EXPECT_FALSE(date.IsValid()) << date.IsoText();
}

TEST(GregorianDate, WritesIsoTextAsYYYYMMDD)
{
    struct Case
    {
        GregorianDate date;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{2024, 9, 17}, "2024-09-17"},
        {{1900, 1, 31}, "1900-01-31"},
        {{9999, 12, 31}, "9999-12-31"},
        // short years are padded to four digits, as "%04d" pads them
        {{5, 1, 2}, "0005-01-02"},
        {{999, 10, 10}, "0999-10-10"},
        // a number that is no date is still written as "%04d-%02d-%02d" writes it
        {{-5, 13, 0}, "-005-13-00"},
        {{12345, 100, -1}, "12345-100--1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A field wider than its width is not cut, so 12345 comes out in full. A negative month or
        // day keeps its minus sign after the dash.
        EXPECT_EQ(c.date.IsoText(), c.text);
    }
}

TEST(GregorianDate, ReadsIsoTextOfTheFormYYYYMMDDOnly)
{
    struct Case
    {
        std::string text;
        std::optional<GregorianDate> date;
    };
    // The text must be exactly four digits, a dash, two digits, a dash and two digits. A one-digit
    // month, a trailing space, slashes or a sign in the year each give nullopt.
    const std::vector<Case> cases = {
        {"2026-02-15", GregorianDate{2026, 2, 15}},
        {"0005-01-02", GregorianDate{5, 1, 2}},
        // the form alone is read: whether the date exists is the caller's question
        {"2025-02-29", GregorianDate{2025, 2, 29}},
        {"2025-2-28", std::nullopt},
        {"2025-02-28 ", std::nullopt},
        {"2025/02/28", std::nullopt},
        {"+025-02-28", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::optional<GregorianDate> date = GregorianDate::FromIsoText(c.text);
        // Comparing presence first keeps the dereference below from touching an empty optional.
        ASSERT_EQ(date.has_value(), c.date.has_value());
        if (date)
        {
            EXPECT_EQ(*date, *c.date);
        }
    }
}
} // namespace
