/*
 * Tests how FestivalList reads the lines of a festival file and how CLunarDay uses the list to
 * find festivals for a date. Fixtures are written in UTF-8, stored as GBK through TempFolder and
 * read with LoadFile, so each case takes the same path as a real file. Results come back in GBK
 * and are turned into UTF-8 before they are compared. Parsing is checked through AddLine and
 * Entries, and matching through the festival text and mark that a CLunarDay built with the list
 * holds.
 */
#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"
#include "platform/Gbk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::string Utf8(const std::string& gbk)
{
    // Text that is not valid GBK becomes a marker string, so a failed conversion shows up as an
    // ordinary mismatch.
    return Gbk::ToUtf8(gbk).value_or("<not GBK>");
}

// What the engine finds for a date with the list.
FestivalMatch MatchOn(const FestivalList& list, int year, int month, int day)
{
    // Building CLunarDay with the list is what runs the match, so the result is read from its
    // festival fields instead of calling Match directly.
    const CLunarDay lunarDay(year, month, day, list);
    return {lunarDay.m_strFestival, lunarDay.m_nFestivalMark};
}

FestivalList LoadFixture(std::string_view utf8)
{
    const TempFolder folder;
    FestivalList list;
    EXPECT_TRUE(list.LoadFile(folder.WriteGbk("Feast.txt", utf8)));
    return list;
}

TEST(FestivalList, SplitsAndTrimsTheFiveFields)
{
    struct Case
    {
        const char* what;
        const char* line;
        std::vector<const char*> fields; // empty: the line takes no slot
    };
    const std::vector<Case> cases = {
        {"plain", "1,1,元旦,1,1", {"1", "1", "元旦", "1", "1"}},
        {"blanks around the commas", "5 , 1 , 劳动节 , 1 , 0", {"5", "1", "劳动节", "1", "0"}},
        {"tabs and a carriage return", "\t5,1,劳动节,1,0\r", {"5", "1", "劳动节", "1", "0"}},
        {"the fifth field keeps further commas", "10,1,国庆节,1,1,extra", {"10", "1", "国庆节", "1", "1,extra"}},
        {"a comment after the fields", "5,7,示例,3,0 // comment", {"5", "7", "示例", "3", "0"}},
        {"empty name and flag", "6,1,,1,", {"6", "1", "", "1", ""}},
        {"leading zeros are kept as text", "05,01,劳动节,1,0", {"05", "01", "劳动节", "1", "0"}},
        {"three commas", "1,1,元旦,1", {}},
        {"empty line", "", {}},
        {"a comment line", "// 1,1,元旦,1,1", {}},
        {"a comment that takes the commas", "1,1,元//旦,1,1", {}},
        {"an empty month is a free slot", " ,1,元旦,1,1", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        FestivalList list;
        // Gbk::Literal turns the UTF-8 test text into GBK bytes, so AddLine sees the same encoding
        // a file holds.
        list.AddLine(Gbk::Literal(c.line));
        if (c.fields.empty())
        {
            // A rejected line adds no entry, which is what taking no slot means for the capacity
            // of the list.
            EXPECT_TRUE(list.Entries().empty());
            continue;
        }
        ASSERT_EQ(list.Entries().size(), 1u);
        const FestivalEntry& entry = list.Entries()[0];
        // The five fields in file order: month, day, name, kind and the importance flag, all
        // compared as text.
        const std::vector<std::string> fields = {entry.month, entry.day, entry.name, entry.kind, entry.important};
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(Utf8(fields[i]), c.fields[i]) << "field " << i + 1;
    }
}

struct MatchCase
{
    const char* what;
    const char* file; // UTF-8; written as GBK
    int year, month, day;
    const char* text;
    // As the cases show, the mark is 0 when nothing matches; otherwise it follows the last entry
    // that matched, 2 if that entry's flag is exactly "1" and 1 if not.
    int mark;
};

TEST(FestivalList, MatchesDatesByTheRulesOfEachKind)
{
    // Each case loads its own file, so the order of lines within one file decides whether a later
    // match appends its name or replaces the text found so far. Weekday keys, traced for January
    // 2024, which starts on a Monday: key 0 is the first Sunday, the 7th; key 7 is the 14th; key
    // 14 is the 21st; key -1 is the Saturday before, the 6th. So key k lands on day 7 + k in that
    // month.
    const std::vector<MatchCase> cases = {
        // kind 1: Gregorian month and day; mark 2 for an important festival
        {"Gregorian date", "1,1,元旦,1,1\n", 2024, 1, 1, "元旦", 2},
        {"Gregorian, other day", "1,1,元旦,1,1\n", 2024, 1, 2, "", 0},
        {"blanks around the fields", "5 , 1 , 劳动节 , 1 , 0\n", 2024, 5, 1, "劳动节", 1},
        {"leading zeros never match", "05,01,劳动节,1,0\n", 2024, 5, 1, "", 0},
        {"nor a plus sign", "+5,+1,劳动节,1,0\n", 2024, 5, 1, "", 0},
        {"a flag of \"1,extra\" is not important", "10,1,国庆节,1,1,extra\n", 2024, 10, 1, "国庆节", 1},
        {"unknown kind", "1,1,元旦,4,1\n", 2024, 1, 1, "", 0},
        {"CR LF line ends", "1,1,元旦,1,1\r\n1,2,次日,1,1\r\n", 2024, 1, 1, "元旦", 2},
        // kind 2: lunar month and day (2020-10-01 is lunar 8-15), appended in file order
        {"lunar date", "8,15,中秋节,2,1\n", 2020, 10, 1, "中秋节", 2},
        {"two lunar festivals join", "8,15,中秋节,2,1\n8,15,团圆节,2,0\n", 2020, 10, 1, "中秋节团圆节", 1},
        {"kind 1 after kind 2 replaces", "8,15,中秋节,2,1\n10,1,国庆节,1,0\n", 2020, 10, 1, "国庆节", 1},
        {"kind 2 after kind 1 joins", "10,1,国庆节,1,0\n8,15,中秋节,2,1\n", 2020, 10, 1, "国庆节中秋节", 2},
        {"regular 4th month of 2001", "4,8,浴佛节,2,0\n", 2001, 4, 30, "浴佛节", 1},
        {"leap 4th month of 2001 too", "4,8,浴佛节,2,0\n", 2001, 5, 30, "浴佛节", 1},
        // lunar day 0: the last day of the regular month. 12th months of 30 and 29 days
        {"除夕 on the 30th", "12,0,除夕,2,1\n", 2024, 2, 9, "除夕", 2},
        {"not on the 29th before it", "12,0,除夕,2,1\n", 2024, 2, 8, "", 0},
        {"除夕 on the 29th", "12,0,除夕,2,1\n", 2025, 1, 28, "除夕", 2},
        {"除夕 of 2026", "12,0,除夕,2,1\n", 2026, 2, 16, "除夕", 2},
        {"not on 春节", "12,0,除夕,2,1\n", 2026, 2, 17, "", 0},
        {"joins the other lunar festivals of the day", "12,29,甲,2,0\n12,0,除夕,2,1\n", 2026, 2, 16, "甲除夕", 2},
        // 2023 has a leap 2nd month of 29 days after the regular one of 30
        {"last day of a month followed by its leap month", "2,0,月末,2,0\n", 2023, 3, 21, "月末", 1},
        {"not the last day of the leap month", "2,0,月末,2,0\n", 2023, 4, 19, "", 0},
        {"day 29 matches in the leap month", "2,29,廿九,2,0\n", 2023, 4, 19, "廿九", 1},
        // kind 3: weekday key. September 2024 starts on a Sunday: key 0 is the 1st and the 8th
        {"key 0, first row", "9,0,周日节,3,0\n", 2024, 9, 1, "周日节", 1},
        {"key 0, second row", "9,0,周日节,3,0\n", 2024, 9, 8, "周日节", 1},
        {"key 7 is the third Sunday then", "9,7,周日节,3,0\n", 2024, 9, 15, "周日节", 1},
        {"key 0 not on the 15th", "9,0,周日节,3,0\n", 2024, 9, 15, "", 0},
        // January 2024 starts on a Monday
        {"key 0 is the first Sunday", "1,0,甲,3,0\n", 2024, 1, 7, "甲", 1},
        {"key 7 is the second Sunday", "1,7,甲,3,0\n", 2024, 1, 14, "甲", 1},
        {"key -1 is the first Saturday", "1,-1,甲,3,0\n", 2024, 1, 6, "甲", 1},
        {"key 14 is the third Sunday", "1,14,甲,3,1\n", 2024, 1, 21, "甲", 2},
        {"the first row appends up to Friday", "1,5,甲,1,0\n1,5,乙,3,0\n", 2024, 1, 5, "甲乙", 1},
        {"from the first Saturday on it replaces", "1,6,甲,1,0\n1,-1,乙,3,0\n", 2024, 1, 6, "乙", 1},
        {"a weekday key is a Gregorian month", "1,0,甲,3,0\n", 2024, 2, 4, "", 0},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh list is loaded for every case, so the entries of one file never reach another
        // case.
        const FestivalMatch match = MatchOn(LoadFixture(c.file), c.year, c.month, c.day);
        EXPECT_EQ(Utf8(match.text), c.text);
        EXPECT_EQ(match.mark, c.mark);
    }
}

TEST(FestivalList, FindsLunarFestivalsAcrossTheWholeRange)
{
    // Loaded once and reused, since the matches below only read the list.
    const FestivalList list = LoadFixture("8,15,中秋节,2,1\n1,1,春节,2,1\n");
    struct Case
    {
        int year, month, day;
        const char* text;
    };
    // 2100 is the last year of the table, so these cases reach its final entry.
    const std::vector<Case> cases = {
        {2033, 9, 8, "中秋节"}, {2033, 10, 7, ""}, // the 8th month of 2033 begins on 08-25
        {2100, 2, 9, "春节"},   {2100, 9, 18, "中秋节"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(GregorianDate({c.year, c.month, c.day}).IsoText());
        EXPECT_EQ(Utf8(MatchOn(list, c.year, c.month, c.day).text), c.text);
    }
}

TEST(FestivalList, MatchesNothingOnAnUnsupportedDate)
{
    // Month and day 0 are what an unsupported date holds.
    const FestivalList list = LoadFixture("0,0,零,2,1\n2,29,闰日,1,1\n");
    // Neither 2001 nor 2051 has a February 29, so both dates are unsupported. The "0,0" line
    // targets the month and day such a date holds, and the "2,29" line targets the Gregorian text,
    // so a mark of 0 means neither one matched.
    for (const GregorianDate& date : {GregorianDate{2001, 2, 29}, GregorianDate{2051, 2, 29}})
    {
        SCOPED_TRACE(date.IsoText());
        // Here the CLunarDay is built without the list, and Match is called directly with its
        // lunar part.
        EXPECT_EQ(list.Match(date, CLunarDay(date.year, date.month, date.day).m_lunar).mark, 0);
    }
}

TEST(FestivalList, KeepsTheFirstHundredAcceptedLines)
{
    // Comment and empty lines take no slot; lines 101 and on are ignored.
    std::string file = "// 节日表\n\n";
    // Line i gets month 1 + i / 28 and day 1 + i % 28, so every date is distinct: i = 99 gives
    // April 16 and i = 100 gives April 17.
    for (int i = 0; i < 105; ++i)
        file += std::to_string(1 + i / 28) + "," + std::to_string(1 + i % 28) + ",节" + std::to_string(i) + ",1,0\n";
    const FestivalList list = LoadFixture(file);

    // Exactly CAPACITY entries remain, and the comment line and the empty line before the
    // festivals are not counted.
    ASSERT_EQ(list.Entries().size(), FestivalList::CAPACITY);
    EXPECT_EQ(Utf8(MatchOn(list, 2024, 4, 16).text), "节99") << "the 100th line";
    EXPECT_EQ(Utf8(MatchOn(list, 2024, 4, 17).text), "") << "the 101st line";
}

TEST(FestivalList, ReadsLinesOfAnyLength)
{
    std::string name;
    // 5000 characters of two GBK bytes each give a name field of 10000 bytes.
    for (int i = 0; i < 5000; ++i)
        name += "长";
    const FestivalList list = LoadFixture("1,1,元旦,1,0\n3,8," + name + ",1,1\n6,1,儿童节,1,0\n");

    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(Utf8(MatchOn(list, 2024, 3, 8).text), name);
    // A match on the line after the long one shows that reading resumed at the right place and did
    // not split the long line into several.
    EXPECT_EQ(Utf8(MatchOn(list, 2024, 6, 1).text), "儿童节") << "the line after the long one";
}

TEST(FestivalList, ReportsAMissingFile)
{
    const TempFolder folder;
    FestivalList list;
    // PathOf names a file that was never written, so LoadFile returns false and the list stays
    // empty.
    EXPECT_FALSE(list.LoadFile(folder.PathOf("Feast.txt")));
    EXPECT_TRUE(list.Entries().empty());
}
} // namespace
