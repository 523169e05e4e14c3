/*
 * Tests HolidaySchedule, which reads lines of the form "first last mark name", where 班 marks
 * working days and 休 marks days off. Fixtures go through TempFolder and LoadFile in GBK as real
 * files do, while single lines go straight to AddLine. The tests cover which lines are accepted,
 * how DayOf reports the mark, name and position of a date within its period, how overlapping lines
 * are dropped and the periods sorted, and which holidays HolidaysAfter lists.
 */
#include "calendar/HolidaySchedule.h"
#include "platform/Gbk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::string Utf8(const std::string& gbk)
{
    // GBK text that fails to convert becomes a marker string rather than an empty optional, so it
    // fails the comparison where it can be seen.
    return Gbk::ToUtf8(gbk).value_or("<not GBK>");
}

HolidaySchedule LoadFixture(std::string_view utf8)
{
    const TempFolder folder;
    HolidaySchedule schedule;
    // A failed load is reported in the calling test, and the empty schedule is still returned.
    EXPECT_TRUE(schedule.LoadFile(folder.WriteGbk("Holidays.txt", utf8)));
    return schedule;
}

// The schedule of February 2026 and a day of January.
constexpr std::string_view FEBRUARY_2026 = "// 2026 年\n"
                                           "2026-01-04 2026-01-04 班 元旦\n"
                                           "2026-02-14 2026-02-14 班 春节\n"
                                           "2026-02-15 2026-02-23 休 春节 // 九天\n"
                                           "2026-02-28 2026-02-28 班 春节\n";

TEST(HolidaySchedule, ReadsALineOrSkipsIt)
{
    struct Case
    {
        const char* what;
        const char* line;
        bool reads;
        const char* name; // when it reads
    };
    // Dates are read only as YYYY-MM-DD with leading zeros, must exist, and must not end before
    // they start. The mark must be exactly 班 or 休. The name runs to the end of the line or to a
    // "//" comment, so a name that is only a comment leaves no name, and the line is dropped.
    const std::vector<Case> cases = {
        {"a period", "2026-02-15 2026-02-23 休 春节", true, "春节"},
        {"a single day", "2026-02-14 2026-02-14 班 春节", true, "春节"},
        {"tabs, many blanks and CR", "\t2026-02-15   2026-02-23\t休  春节 \r", true, "春节"},
        {"the name is the rest of the line", "2025-10-01 2025-10-08 休 国庆节 中秋节", true, "国庆节 中秋节"},
        {"a comment after the name", "2025-01-01 2025-01-01 休 元旦 // 一天", true, "元旦"},
        {"a comment line", "// 2025-01-01 2025-01-01 休 元旦", false, ""},
        {"an empty line", "", false, ""},
        {"no name", "2025-01-01 2025-01-01 休", false, ""},
        {"a name that is a comment", "2025-01-01 2025-01-01 休 //元旦", false, ""},
        {"one date", "2025-01-01 休 元旦", false, ""},
        {"the last day before the first", "2025-02-04 2025-01-28 休 春节", false, ""},
        {"no such date", "2025-02-29 2025-03-01 休 春节", false, ""},
        {"a date without leading zeros", "2025-1-1 2025-01-01 休 元旦", false, ""},
        {"another mark", "2025-01-01 2025-01-01 假 元旦", false, ""},
        {"a mark in other words", "2025-01-01 2025-01-01 休息 元旦", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HolidaySchedule schedule;
        schedule.AddLine(Gbk::Literal(c.line));
        // ASSERT rather than EXPECT, so Periods()[0] is never read from an empty schedule.
        ASSERT_EQ(schedule.Periods().size(), c.reads ? 1u : 0u);
        if (c.reads)
        {
            EXPECT_EQ(Utf8(schedule.Periods()[0].name), c.name);
        }
    }
}

TEST(HolidaySchedule, MarksTheDaysOfItsPeriods)
{
    const HolidaySchedule schedule = LoadFixture(FEBRUARY_2026);
    struct Case
    {
        GregorianDate date;
        HolidayMark mark;
        const char* name;
        int dayOfPeriod, periodDays;
    };
    // Worked example: the period 02-15 to 02-23 has 9 days, so 02-17 is day 17 - 15 + 1 = 3 of 9.
    // A day outside every line, including the same day in another year, reports None with an empty
    // name and zero counts.
    const std::vector<Case> cases = {
        {{2026, 1, 3}, HolidayMark::None, "", 0, 0},
        {{2026, 1, 4}, HolidayMark::WorkDay, "元旦", 1, 1},
        {{2026, 2, 13}, HolidayMark::None, "", 0, 0},
        {{2026, 2, 14}, HolidayMark::WorkDay, "春节", 1, 1},
        {{2026, 2, 15}, HolidayMark::DayOff, "春节", 1, 9},
        {{2026, 2, 17}, HolidayMark::DayOff, "春节", 3, 9},
        {{2026, 2, 23}, HolidayMark::DayOff, "春节", 9, 9},
        {{2026, 2, 24}, HolidayMark::None, "", 0, 0},
        {{2026, 2, 28}, HolidayMark::WorkDay, "春节", 1, 1},
        {{2027, 2, 15}, HolidayMark::None, "", 0, 0},
        // the calendar shows any year; what is no valid date has no mark
        {{2026, 2, 30}, HolidayMark::None, "", 0, 0},
        {{2147483647, 2, 15}, HolidayMark::None, "", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.date.IsoText());
        const HolidayDay day = schedule.DayOf(c.date);
        EXPECT_EQ(day.mark, c.mark);
        EXPECT_EQ(Utf8(day.name), c.name);
        EXPECT_EQ(day.dayOfPeriod, c.dayOfPeriod);
        EXPECT_EQ(day.periodDays, c.periodDays);
    }
    // MarkText gives 班 and 休 for the two marks and empty text for None.
    EXPECT_EQ(Utf8(MarkText(schedule.DayOf({2026, 2, 14}).mark)), "班");
    EXPECT_EQ(Utf8(MarkText(schedule.DayOf({2026, 2, 15}).mark)), "休");
    EXPECT_EQ(MarkText(schedule.DayOf({2026, 2, 24}).mark), "");
}

TEST(HolidaySchedule, SkipsALineThatSharesADayWithAnEarlierOne)
{
    // Lines in any order; the periods come out in date order.
    const HolidaySchedule schedule = LoadFixture("2026-02-15 2026-02-23 休 春节\n"
                                                 "2026-02-23 2026-02-24 休 重叠在后\n"
                                                 "2026-02-10 2026-02-15 休 重叠在前\n"
                                                 "2026-02-01 2026-03-01 休 包住\n"
                                                 "2026-02-17 2026-02-17 班 在里面\n"
                                                 "2026-02-24 2026-02-24 班 紧接\n"
                                                 "2026-02-14 2026-02-14 班 春节\n");
    // Overlap counts only against lines kept so far. 02-14 春节 and 02-15 春节 are kept. 紧接 shares
    // 02-24 with 重叠在后, but that line was already dropped, so 紧接 stays. The other four lines each
    // share a day with a kept line and are dropped, including 包住, which surrounds the others.
    std::vector<std::string> periods;
    for (const HolidayPeriod& period : schedule.Periods())
        periods.push_back(period.first.IsoText() + " " + Utf8(period.name));
    EXPECT_EQ(periods, (std::vector<std::string>{"2026-02-14 春节", "2026-02-15 春节", "2026-02-24 紧接"}));
}

TEST(HolidaySchedule, ListsTheHolidaysThatBeginAfterADate)
{
    const HolidaySchedule schedule = LoadFixture("2026-01-01 2026-01-03 休 元旦\n"
                                                 "2026-02-14 2026-02-14 班 春节\n"
                                                 "2026-02-15 2026-02-23 休 春节\n"
                                                 "2026-04-04 2026-04-06 休 清明节\n"
                                                 "2026-05-01 2026-05-05 休 劳动节\n");
    struct Case
    {
        GregorianDate after;
        std::size_t limit;
        std::vector<const char*> names;
    };
    // A holiday is a 休 period whose first day comes after the given date. The 班 line of 02-14 is
    // never listed, a period that starts on the date itself is skipped, and limit caps the count:
    // after 2025-12-31 with limit 2, only 元旦 and 春节 come back.
    const std::vector<Case> cases = {
        {{2025, 12, 31}, 2, {"元旦", "春节"}},
        {{2026, 1, 1}, 9, {"春节", "清明节", "劳动节"}}, // one under way is not coming
        {{2026, 2, 14}, 1, {"春节"}},                    // the working day before it is no holiday
        {{2026, 2, 15}, 9, {"清明节", "劳动节"}},
        {{2026, 5, 1}, 9, {}},
        {{-2147483647, 1, 1}, 9, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.after.IsoText());
        std::vector<std::string> names;
        for (const HolidayPeriod& period : schedule.HolidaysAfter(c.after, c.limit))
            names.push_back(Utf8(period.name));
        EXPECT_EQ(names, std::vector<std::string>(c.names.begin(), c.names.end()));
    }
}

TEST(HolidaySchedule, ReportsAMissingFile)
{
    const TempFolder folder;
    HolidaySchedule schedule;
    // A missing file leaves the schedule empty, and DayOf still answers with None.
    EXPECT_FALSE(schedule.LoadFile(folder.PathOf("Holidays.txt")));
    EXPECT_TRUE(schedule.Periods().empty());
    EXPECT_EQ(schedule.DayOf({2026, 2, 15}).mark, HolidayMark::None);
}
} // namespace
