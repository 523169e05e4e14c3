/*
 * Tests CLunarDay, which turns a Gregorian date into a lunar date along with its sexagenary year,
 * month and day names, zodiac animal, lunar day name, solar term and weekday. Expected values come
 * from tables of known days and from the calendar tables the class uses. CLunarDay keeps its texts
 * in GBK, and Utf8 converts them before they are compared with the UTF-8 literals. Most tests loop
 * over cases under SCOPED_TRACE. The last one walks every supported day, checks through
 * ExpectFollows that each day follows from the day before, and then compares leap-month day totals
 * and solar-term counts per year with the tables.
 */
#include "calendar/CLunarDay.h"
#include "calendar/CalendarTables.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace
{
std::string Utf8(const std::string& gbk)
{
    // Text that does not decode as GBK becomes a marker that no expected literal equals, so the
    // comparison fails and shows it.
    return Gbk::ToUtf8(gbk).value_or("<not GBK>");
}

std::string Iso(int year, int month, int day)
{
    // Only labels the failure trace with the day under test.
    return GregorianDate{year, month, day}.IsoText();
}

// A Gregorian date, the lunar date expected for it (year, month, day and isLeap), and the expected
// UTF-8 texts.
struct ConversionCase
{
    int year, month, day;
    LunarDate lunar;
    const char* yearGanZhi;
    const char* monthGanZhi;
    const char* dayGanZhi;
    const char* zodiac;
    const char* lunarDay;
};

TEST(CLunarDay, ConvertsTheBoundariesOfYearsAndMonths)
{
    // Most cases come in pairs: the last day of a lunar month or year, then the first day of the
    // next. A leap month shows as isLeap 1 with the month number of the month it follows.
    const std::vector<ConversionCase> cases = {
        // the first supported day
        {1900, 1, 31, {1900, 1, 1, 0}, "庚子", "戊寅", "甲辰", "鼠", "初一"},
        // the first new year's day of the walk
        {1901, 2, 18, {1900, 12, 30, 0}, "庚子", "己丑", "丁卯", "鼠", "卅十"},
        {1901, 2, 19, {1901, 1, 1, 0}, "辛丑", "庚寅", "戊辰", "牛", "初一"},
        {2002, 2, 11, {2001, 12, 30, 0}, "辛巳", "辛丑", "庚戌", "蛇", "卅十"},
        {2002, 2, 12, {2002, 1, 1, 0}, "壬午", "壬寅", "辛亥", "马", "初一"},
        {2002, 6, 15, {2002, 5, 5, 0}, "壬午", "丙午", "甲寅", "马", "初五"},
        // around the leap 4th month of 2001: it keeps the name of month 4
        {2001, 5, 22, {2001, 4, 30, 0}, "辛巳", "癸巳", "乙酉", "蛇", "卅十"},
        {2001, 5, 23, {2001, 4, 1, 1}, "辛巳", "癸巳", "丙戌", "蛇", "初一"},
        {2001, 6, 20, {2001, 4, 29, 1}, "辛巳", "癸巳", "甲寅", "蛇", "廿九"},
        {2001, 6, 21, {2001, 5, 1, 0}, "辛巳", "甲午", "乙卯", "蛇", "初一"},
        // the first day of a leap month found by the first-day rule
        {2023, 3, 21, {2023, 2, 30, 0}, "癸卯", "乙卯", "戊寅", "兔", "卅十"},
        {2023, 3, 22, {2023, 2, 1, 1}, "癸卯", "乙卯", "己卯", "兔", "初一"},
        // days with well-known sexagenary names
        {1949, 10, 1, {1949, 8, 10, 0}, "己丑", "癸酉", "甲子", "牛", "初十"},
        {2000, 1, 1, {1999, 11, 25, 0}, "己卯", "丙子", "戊午", "兔", "廿五"},
        // well-known new year's days
        {1976, 1, 31, {1976, 1, 1, 0}, "丙辰", "庚寅", "壬午", "龙", "初一"},
        {2024, 2, 10, {2024, 1, 1, 0}, "甲辰", "丙寅", "甲辰", "龙", "初一"},
        {2025, 1, 29, {2025, 1, 1, 0}, "乙巳", "戊寅", "戊戌", "蛇", "初一"},
        // the last day of lunar 2049, and the new year's day and last day of 2100
        {2050, 1, 22, {2049, 12, 29, 0}, "己巳", "丁丑", "壬寅", "蛇", "廿九"},
        {2100, 2, 9, {2100, 1, 1, 0}, "庚申", "戊寅", "壬午", "猴", "初一"},
        {2101, 1, 28, {2100, 12, 29, 0}, "庚申", "己丑", "乙亥", "猴", "廿九"},
    };
    for (const ConversionCase& c : cases)
    {
        SCOPED_TRACE(Iso(c.year, c.month, c.day));
        const CLunarDay day(c.year, c.month, c.day);
        // ASSERT stops this case if the day is refused, so its zeroed fields are not compared one
        // by one.
        ASSERT_TRUE(day.IsSupported());
        EXPECT_EQ(day.m_lunar.year, c.lunar.year);
        EXPECT_EQ(day.m_lunar.month, c.lunar.month);
        EXPECT_EQ(day.m_lunar.day, c.lunar.day);
        EXPECT_EQ(day.m_lunar.isLeap, c.lunar.isLeap);
        EXPECT_EQ(Utf8(day.m_strYearGanZhi), c.yearGanZhi);
        EXPECT_EQ(Utf8(day.m_strMonthGanZhi), c.monthGanZhi);
        EXPECT_EQ(Utf8(day.m_strDayGanZhi), c.dayGanZhi);
        EXPECT_EQ(Utf8(day.m_strZodiac), c.zodiac);
        EXPECT_EQ(Utf8(day.m_strLunarDay), c.lunarDay);
    }
}

TEST(CLunarDay, AgreesWithPublishedNewYearsAndLeapMonths)
{
    struct Case
    {
        int year, month, day;
        int lunarYear, lunarMonth, isLeap; // on the first day of that lunar month
    };
    const std::vector<Case> cases = {
        // lunar new year's days
        {1912, 2, 18, 1912, 1, 0}, {1924, 2, 5, 1924, 1, 0}, {1937, 2, 11, 1937, 1, 0},
        {1949, 1, 29, 1949, 1, 0}, {1961, 2, 15, 1961, 1, 0}, {1984, 2, 2, 1984, 1, 0},
        {1997, 2, 7, 1997, 1, 0},  {2008, 2, 7, 2008, 1, 0},  {2019, 2, 5, 2019, 1, 0},
        {2031, 1, 23, 2031, 1, 0}, {2041, 2, 1, 2041, 1, 0},  {2049, 2, 2, 2049, 1, 0},
        // first days of leap months
        {1900, 9, 24, 1900, 8, 1}, {1914, 6, 23, 1914, 5, 1}, {1938, 8, 25, 1938, 7, 1},
        {1966, 4, 21, 1966, 3, 1}, {1979, 7, 24, 1979, 6, 1}, {1995, 9, 25, 1995, 8, 1},
        {2006, 8, 24, 2006, 7, 1}, {2012, 5, 21, 2012, 4, 1}, {2017, 7, 23, 2017, 6, 1},
        {2020, 5, 23, 2020, 4, 1}, {2025, 7, 25, 2025, 6, 1}, {2047, 6, 23, 2047, 5, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Iso(c.year, c.month, c.day));
        const CLunarDay day(c.year, c.month, c.day);
        EXPECT_EQ(day.m_lunar.year, c.lunarYear);
        EXPECT_EQ(day.m_lunar.month, c.lunarMonth);
        // Every case here is the first day of a lunar month, so the lunar day must be 1.
        EXPECT_EQ(day.m_lunar.day, 1);
        EXPECT_EQ(day.m_lunar.isLeap, c.isLeap);
    }
}

TEST(CLunarDay, BeginsMonthsOnThePublishedDays)
{
    struct Case
    {
        int year, month, day;
        LunarDate lunar;
        const char* monthGanZhi;
    };
    // Each month's first day beside the day before it.
    const std::vector<Case> cases = {
        // 1933: the leap 5th month has 30 days, the 6th month 29
        {1933, 7, 22, {1933, 5, 30, 1}, "戊午"}, {1933, 7, 23, {1933, 6, 1, 0}, "己未"},
        {1933, 8, 20, {1933, 6, 29, 0}, "己未"}, {1933, 8, 21, {1933, 7, 1, 0}, "庚申"},
        // 11th months of 1954 and 1956
        {1954, 11, 24, {1954, 10, 29, 0}, "乙亥"}, {1954, 11, 25, {1954, 11, 1, 0}, "丙子"},
        {1956, 12, 1, {1956, 10, 29, 0}, "己亥"}, {1956, 12, 2, {1956, 11, 1, 0}, "庚子"},
        // the 8th month of 1978; the 6th and 8th months of 1996
        {1978, 9, 2, {1978, 7, 30, 0}, "庚申"}, {1978, 9, 3, {1978, 8, 1, 0}, "辛酉"},
        {1996, 7, 15, {1996, 5, 30, 0}, "甲午"}, {1996, 7, 16, {1996, 6, 1, 0}, "乙未"},
        {1996, 9, 12, {1996, 7, 30, 0}, "丙申"}, {1996, 9, 13, {1996, 8, 1, 0}, "丁酉"},
        // 2033: months 8 to 12 with a leap 11th month
        {2033, 8, 24, {2033, 7, 30, 0}, "庚申"}, {2033, 8, 25, {2033, 8, 1, 0}, "辛酉"},
        {2033, 9, 22, {2033, 8, 29, 0}, "辛酉"}, {2033, 9, 23, {2033, 9, 1, 0}, "壬戌"},
        {2033, 10, 22, {2033, 9, 30, 0}, "壬戌"}, {2033, 10, 23, {2033, 10, 1, 0}, "癸亥"},
        {2033, 11, 21, {2033, 10, 30, 0}, "癸亥"}, {2033, 11, 22, {2033, 11, 1, 0}, "甲子"},
        {2033, 12, 21, {2033, 11, 30, 0}, "甲子"}, {2033, 12, 22, {2033, 11, 1, 1}, "甲子"},
        {2034, 1, 19, {2033, 11, 29, 1}, "甲子"}, {2034, 1, 20, {2033, 12, 1, 0}, "乙丑"},
        // new moons seconds before midnight, Beijing time
        {2057, 9, 27, {2057, 8, 29, 0}, "己酉"}, {2057, 9, 28, {2057, 9, 1, 0}, "庚戌"},
        {2097, 8, 6, {2097, 6, 29, 0}, "丁未"}, {2097, 8, 7, {2097, 7, 1, 0}, "戊申"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Iso(c.year, c.month, c.day));
        const CLunarDay day(c.year, c.month, c.day);
        // Comparing all four fields as one tuple prints the whole lunar date when any of them is
        // wrong.
        EXPECT_EQ(std::make_tuple(day.m_lunar.year, day.m_lunar.month, day.m_lunar.day, day.m_lunar.isLeap),
                  std::make_tuple(c.lunar.year, c.lunar.month, c.lunar.day, c.lunar.isLeap));
        EXPECT_EQ(Utf8(day.m_strMonthGanZhi), c.monthGanZhi);
    }
}

TEST(CLunarDay, NamesLunarDaysWithTheirOddTens)
{
    struct Case
    {
        int year, month, day;
        int lunarDay;
        const char* name;
    };
    // Lunar month 5 of 2002 begins on 2002-06-11. Only day 10 has a name of its own;
    // 20 and 30 are named with their tens and the unit 十.
    const std::vector<Case> cases = {
        {2002, 6, 11, 1, "初一"},  {2002, 6, 20, 10, "初十"}, {2002, 6, 21, 11, "十一"},
        {2002, 6, 29, 19, "十九"}, {2002, 6, 30, 20, "廿十"}, {2002, 7, 1, 21, "廿一"},
        {1901, 2, 18, 30, "卅十"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Iso(c.year, c.month, c.day));
        const CLunarDay day(c.year, c.month, c.day);
        // The lunar day number is checked first, so a wrong name can be told apart from a wrong
        // day.
        EXPECT_EQ(day.m_lunar.day, c.lunarDay);
        EXPECT_EQ(Utf8(day.m_strLunarDay), c.name);
    }
}

TEST(CLunarDay, FindsSolarTermsOnTheirFixedDates)
{
    struct Case
    {
        int year, month, day;
        const char* term;
    };
    const std::vector<Case> cases = {
        {1900, 2, 4, "立春"},  {1950, 1, 5, "小寒"},  {2002, 6, 21, "夏至"}, {2049, 6, 21, "夏至"},
        {2002, 6, 22, ""},     {2024, 2, 18, "雨水"}, {2025, 2, 18, "雨水"}, {2023, 10, 8, "寒露"},
        {2049, 12, 22, "冬至"}, {2024, 12, 31, ""},   {2025, 3, 1, ""}, // 03-01 has the key of a 31st of February
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Iso(c.year, c.month, c.day));
        // An empty expected term means the day has no solar term and the text must be empty.
        EXPECT_EQ(Utf8(CLunarDay(c.year, c.month, c.day).m_strSolarTerm), c.term);
    }
}

TEST(CLunarDay, KeepsTheGregorianDateWithWeekdayAndMonthLength)
{
    struct Case
    {
        int year, month, day;
        int dayOfWeek; // 1 = Sunday
        int monthDays;
    };
    const std::vector<Case> cases = {
        {1900, 1, 31, 4, 31}, {1900, 2, 1, 5, 28}, {2000, 2, 29, 3, 29},
        {2002, 6, 15, 7, 30}, {2024, 9, 1, 1, 30}, {2101, 1, 28, 6, 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Iso(c.year, c.month, c.day));
        const CLunarDay day(c.year, c.month, c.day);
        EXPECT_EQ(day.m_nYear, c.year);
        EXPECT_EQ(day.m_nMonth, c.month);
        EXPECT_EQ(day.m_nDay, c.day);
        EXPECT_EQ(day.m_nDayOfWeek, c.dayOfWeek);
        // m_nMonthDays is the length of the Gregorian month, covering common, leap and century
        // Februaries.
        EXPECT_EQ(day.m_nMonthDays, c.monthDays);
    }
}

TEST(CLunarDay, RefusesImpossibleDatesAndDatesOutsideTheTable)
{
    struct Case
    {
        const char* what;
        int year, month, day;
    };
    const std::vector<Case> cases = {
        {"the day before the first", 1900, 1, 30},
        {"the day after the last", 2101, 1, 29},
        {"far before", 1, 1, 1},
        {"far after", 9999, 12, 31},
        {"29 February of a common year", 2001, 2, 29},
        {"29 February of a century", 1900, 2, 29},
        {"month 13", 2002, 13, 1},
        {"month 0", 2002, 0, 10},
        {"day 0", 2002, 6, 0},
        {"31 June", 2002, 6, 31},
        {"negative numbers", -2002, -6, -15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CLunarDay day(c.year, c.month, c.day);
        EXPECT_FALSE(day.IsSupported());
        // A refused date keeps its Gregorian fields exactly as given, even negative ones. Every
        // derived number is 0 and every text is empty.
        EXPECT_EQ(day.m_nYear, c.year);
        EXPECT_EQ(day.m_nMonth, c.month);
        EXPECT_EQ(day.m_nDay, c.day);
        EXPECT_EQ(day.m_nDayOfWeek, 0);
        EXPECT_EQ(day.m_lunar.year, 0);
        EXPECT_EQ(day.m_lunar.month, 0);
        EXPECT_EQ(day.m_lunar.day, 0);
        EXPECT_EQ(day.m_lunar.isLeap, 0);
        EXPECT_EQ(day.m_nMonthDays, 0);
        EXPECT_EQ(day.m_nFestivalMark, 0);
        // Walks all seven text fields through pointers, so none is missed.
        for (const std::string* text : {&day.m_strYearGanZhi, &day.m_strMonthGanZhi, &day.m_strDayGanZhi,
                                        &day.m_strZodiac, &day.m_strSolarTerm, &day.m_strLunarDay,
                                        &day.m_strFestival})
            EXPECT_EQ(*text, "");
    }
}

// Position of a sexagenary name's stem and branch in their tables.
struct Cycle
{
    // Indices into HEAVENLY_STEMS and EARTHLY_BRANCHES, as found by IndexIn.
    int stem;
    int branch;
};

template <std::size_t N>
int IndexIn(const std::array<std::string, N>& table, const std::string& text)
{
    // A text missing from the table gives N, the table's size, because find returns end().
    return static_cast<int>(std::find(table.begin(), table.end(), text) - table.begin());
}

Cycle CycleOf(const std::string& ganZhi)
{
    // In GBK each character of a two-character name takes two bytes. A four-byte name therefore
    // splits into the stem's two bytes and the branch's two bytes.
    const std::size_t half = ganZhi.size() / 2;
    return {IndexIn(HEAVENLY_STEMS, ganZhi.substr(0, half)), IndexIn(EARTHLY_BRANCHES, ganZhi.substr(half))};
}

bool FollowsInCycle(const std::string& before, const std::string& after)
{
    const Cycle b = CycleOf(before);
    const Cycle a = CycleOf(after);
    // Stem and branch each step by one, wrapping at 10 and 12. For example, stem 9 with branch 11
    // is followed by stem 0 with branch 0.
    return a.stem == (b.stem + 1) % 10 && a.branch == (b.branch + 1) % 12;
}

int LengthOfLunarMonth(const LunarDate& date)
{
    // A leap month takes its length from LeapMonthDays for the year; any other month from
    // LunarMonthDays for the year and month.
    return date.isLeap ? LeapMonthDays(date.year) : LunarMonthDays(date.year, date.month);
}

// Checks how one day follows the day before it, through month ends, leap months and
// year ends; fails the test at the first day that does not.
void ExpectFollows(const CLunarDay& before, const CLunarDay& day)
{
    ASSERT_TRUE(day.IsSupported());
    // Weekdays run from 1 to 7 and wrap: 3 % 7 + 1 = 4, while 7 % 7 + 1 = 1.
    ASSERT_EQ(day.m_nDayOfWeek, before.m_nDayOfWeek % 7 + 1);
    ASSERT_TRUE(FollowsInCycle(before.m_strDayGanZhi, day.m_strDayGanZhi));
    // The Gregorian day is 1 exactly when the day before was the last day of its month.
    ASSERT_EQ(day.m_nDay == 1, before.m_nDay == before.m_nMonthDays) << "Gregorian month length";

    const LunarDate& b = before.m_lunar;
    const LunarDate& d = day.m_lunar;
    // Within a lunar month, the day goes up by one and the year, month, leap flag and both names
    // stay the same.
    if (d.day != 1)
    {
        ASSERT_EQ(d.day, b.day + 1);
        ASSERT_EQ(std::make_tuple(d.year, d.month, d.isLeap), std::make_tuple(b.year, b.month, b.isLeap));
        ASSERT_EQ(day.m_strMonthGanZhi, before.m_strMonthGanZhi);
        ASSERT_EQ(day.m_strYearGanZhi, before.m_strYearGanZhi);
        return;
    }
    // A lunar day 1 must come right after the last day of the previous lunar month, with its
    // length taken from the tables.
    ASSERT_EQ(b.day, LengthOfLunarMonth(b)) << "a lunar month ends after its last day";
    // The leap month comes right after the ordinary month of the same number, when LeapMonth gives
    // that month for the year. The isLeap check keeps a leap month from being followed by itself.
    const bool intoLeapMonth = !b.isLeap && LeapMonth(b.year) == b.month;
    if (intoLeapMonth)
    {
        ASSERT_EQ(std::make_tuple(d.year, d.month, d.isLeap), std::make_tuple(b.year, b.month, 1));
        ASSERT_EQ(day.m_strMonthGanZhi, before.m_strMonthGanZhi) << "a leap month keeps the name";
        return;
    }
    // Any other new month is ordinary, and its name moves one step in the cycle. After a leap
    // month, the step counts from the name that the leap month kept.
    ASSERT_EQ(d.isLeap, 0);
    ASSERT_TRUE(FollowsInCycle(before.m_strMonthGanZhi, day.m_strMonthGanZhi));
    if (b.month < 12)
    {
        // Before month 12 the lunar year does not change, so the month number rises by one and the
        // year name stays.
        ASSERT_EQ(std::make_tuple(d.year, d.month), std::make_tuple(b.year, b.month + 1));
        ASSERT_EQ(day.m_strYearGanZhi, before.m_strYearGanZhi);
        return;
    }
    // After month 12 a new lunar year starts at month 1. The year name moves one step, and the
    // zodiac moves one of 12, wrapping.
    ASSERT_EQ(std::make_tuple(d.year, d.month), std::make_tuple(b.year + 1, 1));
    ASSERT_TRUE(FollowsInCycle(before.m_strYearGanZhi, day.m_strYearGanZhi));
    ASSERT_EQ(IndexIn(ZODIAC_ANIMALS, day.m_strZodiac), (IndexIn(ZODIAC_ANIMALS, before.m_strZodiac) + 1) % 12);
    // Branch index 2 is the third entry of EARTHLY_BRANCHES.
    ASSERT_EQ(CycleOf(day.m_strMonthGanZhi).branch, 2) << "the first month is a 寅 month";
}

TEST(CLunarDay, EveryDayOfTheRangeFollowsFromTheDayBefore)
{
    // Working in day numbers lets one integer loop reach every date, with FromDayNumber turning
    // each back into a date.
    const int first = CLunarDay::FIRST_SUPPORTED_DATE.DayNumber();
    const int last = CLunarDay::LAST_SUPPORTED_DATE.DayNumber();
    // The walk starts from the first supported day, which is why the loop begins at first + 1.
    CLunarDay before(1900, 1, 31);
    std::map<int, int> solarTermsPerYear;
    int leapMonthDays = 0;
    for (int dayNumber = first + 1; dayNumber <= last; ++dayNumber)
    {
        const GregorianDate date = GregorianDate::FromDayNumber(dayNumber);
        SCOPED_TRACE(date.IsoText());
        CLunarDay day(date.year, date.month, date.day);
        ExpectFollows(before, day);
        // ASSERT in the helper leaves only the helper. Checking here stops the walk at the first
        // day that breaks, instead of reporting every day after it.
        if (HasFatalFailure())
            return;
        solarTermsPerYear[date.year] += day.m_strSolarTerm.empty() ? 0 : 1;
        // isLeap is 0 or 1, so this counts the days that fall in leap months.
        leapMonthDays += day.m_lunar.isLeap;
        // After the loop, before holds the last supported day, which the next line checks.
        before = std::move(day);
    }
    EXPECT_EQ(before.m_lunar.year, 2100);

    int tableLeapMonthDays = 0;
    for (int year = FIRST_LUNAR_YEAR; year < FIRST_LUNAR_YEAR + LUNAR_YEAR_COUNT; ++year)
        tableLeapMonthDays += LeapMonthDays(year);
    // Equal totals mean the walk went through as many leap-month days as the whole table holds.
    EXPECT_EQ(leapMonthDays, tableLeapMonthDays) << "every leap month of the table is walked";
    // The years 1900 and 2101 are left out because the walk covers them only in part. Every whole
    // year must have all 24 solar terms.
    for (int year = 1901; year <= 2100; ++year)
        EXPECT_EQ(solarTermsPerYear[year], 24) << year;
}
} // namespace
