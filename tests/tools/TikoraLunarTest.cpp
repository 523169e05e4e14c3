/*
 * Runs the tikora-lunar tool as a child process and checks what it prints. For each date it prints
 * one tab-separated line of fourteen columns. With --holidays the line gains a fifteenth column,
 * with --text it prints four lines of text, and bad arguments give one error line and status 2.
 * The fixture gives each test a temporary current directory holding a GBK festival file. One test
 * instead runs in a copy of the shipped data folder and counts the marked holidays. LinesOf and
 * ColumnsOf split the output for the tests that look at single columns.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempInstallation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace
{
// A current directory with a festival file, as the program's data folder has.
class TikoraLunar : public testing::Test
{
protected:
    // On 2020-10-01, 10-1 matches the solar date and 8-15 the lunar one, so both names appear in
    // that date's festival column.
    TikoraLunar() { m_folder.WriteGbk("Feast.txt", "// 测试\n10,1,国庆节,1,1\n8,15,中秋节,2,1\n"); }

    ProcessResult Run(const std::vector<std::string>& arguments) const
    {
        return RunProcess(TIKORA_LUNAR, arguments, m_folder.Path());
    }

    TempFolder m_folder;
};

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> ColumnsOf(const std::string& line)
{
    std::vector<std::string> columns;
    std::size_t start = 0;
    // Each tab closes the column that began at start, and the comma expression moves start past
    // that tab before the next search. Example: "a\t\tb" yields "a", "", "b", and a line with no
    // tabs yields one column.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start = tab + 1))
        columns.push_back(line.substr(start, tab - start));
    columns.push_back(line.substr(start));
    return columns;
}

TEST_F(TikoraLunar, PrintsOneTabSeparatedLinePerDate)
{
    const ProcessResult result = Run({"2020-10-01", "2001-05-23"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    // The weekday column counts Sunday as 1, so Thursday 2020-10-01 shows 5 and Wednesday
    // 2001-05-23 shows 4.
    EXPECT_EQ(result.out, "2020-10-01\t5\t2020\t8\t15\t0\t庚子\t乙酉\t丁丑\t鼠\t十五\t\t国庆节中秋节\t2\n"
                          "2001-05-23\t4\t2001\t4\t1\t1\t辛巳\t癸巳\t丙戌\t蛇\t初一\t\t\t0\n");
}

TEST_F(TikoraLunar, KeepsItsColumnsWhateverTheFestivalFileHolds)
{
    // A tab inside a name would shift the columns; a name that is not GBK is shown as
    // one replacement character.
    m_folder.Write("Feast.txt", "1,1,A\tB,1,1\n1,2,\xFF\xFF,1,0\n");
    const ProcessResult result = Run({"2024-01-01", "2024-01-02"});
    EXPECT_EQ(result.exitStatus, 0);
    // The tab inside "A\tB" comes out as a space, and Monday 2024-01-01 has weekday 2.
    EXPECT_EQ(result.out, "2024-01-01\t2\t2023\t11\t20\t0\t癸卯\t甲子\t甲子\t兔\t廿十\t\tA B\t2\n"
                          "2024-01-02\t3\t2023\t11\t21\t0\t癸卯\t甲子\t乙丑\t兔\t廿一\t\t\xEF\xBF\xBD\t1\n");
}

TEST_F(TikoraLunar, AppendsAnEmptyHolidayColumnWithoutASchedule)
{
    const ProcessResult result = Run({"--holidays", "2026-02-14", "2020-10-01"});
    EXPECT_EQ(result.exitStatus, 0);
    // Every line ends in one more tab, an empty fifteenth column, because the fixture's folder
    // holds no holiday schedule.
    EXPECT_EQ(result.out, "2026-02-14\t7\t2025\t12\t27\t0\t乙巳\t己丑\t己未\t蛇\t廿七\t\t\t0\t\n"
                          "2020-10-01\t5\t2020\t8\t15\t0\t庚子\t乙酉\t丁丑\t鼠\t十五\t\t国庆节中秋节\t2\t\n");
}

// The shipped data folder: its holiday schedule of 2025 and 2026 and its festival list.
TEST(TikoraLunarShippedData, MarksTheOfficialHolidaysAndNewYearsEve)
{
    // The run uses a copy of the shipped data folder, so the real holiday schedule and festival
    // list are read.
    const TempInstallation installation;
    const auto run = [&](const std::vector<std::string>& arguments) {
        const ProcessResult result = RunProcess(TIKORA_LUNAR, arguments, installation.DataFolder());
        EXPECT_EQ(result.exitStatus, 0);
        return LinesOf(result.out);
    };
    const std::vector<std::string> plain = run({"--range", "2025-01-01", "2026-12-31"});
    const std::vector<std::string> marked = run({"--holidays", "--range", "2025-01-01", "2026-12-31"});
    // 2025 and 2026 have 365 days each, so the range gives 730 lines.
    ASSERT_EQ(plain.size(), 730u);
    ASSERT_EQ(marked.size(), plain.size());

    constexpr std::size_t WEEKDAY = 1, FESTIVALS = 12, HOLIDAY = 14;
    std::map<std::string, int> marks;
    std::map<std::string, std::vector<std::string>> byDate;
    for (std::size_t i = 0; i < marked.size(); ++i)
    {
        const std::vector<std::string> columns = ColumnsOf(marked[i]);
        ASSERT_EQ(columns.size(), HOLIDAY + 1) << marked[i];
        // Cutting the line at its last tab must leave the plain run's line, so --holidays changes
        // nothing but the added column.
        EXPECT_EQ(marked[i].substr(0, marked[i].rfind('\t')), plain[i]) << "the same line with one more column";
        ++marks[columns[HOLIDAY]];
        if (columns[HOLIDAY] == "班")
        {
            // 班 marks a working day moved onto a weekend, so its weekday must be Sunday (1) or
            // Saturday (7).
            EXPECT_TRUE(columns[WEEKDAY] == "1" || columns[WEEKDAY] == "7") << "班 on a weekend: " << marked[i];
        }
        byDate[columns[0]] = columns;
    }
    // Days off of 2025: 1 + 8 + 3 + 5 + 3 + 8; of 2026: 3 + 9 + 3 + 5 + 3 + 3 + 7.
    EXPECT_EQ(marks["休"], 28 + 33);
    EXPECT_EQ(marks["班"], 5 + 6);
    // The remaining 730 - 61 - 11 = 658 days carry no mark.
    EXPECT_EQ(marks[""], 730 - 61 - 11);

    // Saturday 2026-02-14 is a working day, the days off run from 02-15 through 02-23 (nine days),
    // and 02-24 is unmarked again.
    EXPECT_EQ(byDate["2026-02-14"][HOLIDAY], "班");
    EXPECT_EQ(byDate["2026-02-15"][HOLIDAY], "休");
    EXPECT_EQ(byDate["2026-02-23"][HOLIDAY], "休");
    EXPECT_EQ(byDate["2026-02-24"][HOLIDAY], "");
    // 除夕 comes from the festival column, not the holiday column, on 2025-01-28 and 2026-02-16, and
    // 春节 follows on the next day.
    EXPECT_EQ(byDate["2025-01-28"][FESTIVALS], "除夕");
    EXPECT_EQ(byDate["2026-02-16"][FESTIVALS], "除夕");
    EXPECT_EQ(byDate["2026-02-17"][FESTIVALS], "春节");
}

TEST_F(TikoraLunar, PrintsEveryDateOfARange)
{
    const ProcessResult result = Run({"--range", "2002-06-20", "2002-06-22"});
    EXPECT_EQ(result.exitStatus, 0);
    // Only 2002-06-21 fills the twelfth column, with 夏至; the other two dates leave it empty.
    EXPECT_EQ(result.out, "2002-06-20\t5\t2002\t5\t10\t0\t壬午\t丙午\t己未\t马\t初十\t\t\t0\n"
                          "2002-06-21\t6\t2002\t5\t11\t0\t壬午\t丙午\t庚申\t马\t十一\t夏至\t\t0\n"
                          "2002-06-22\t7\t2002\t5\t12\t0\t壬午\t丙午\t辛酉\t马\t十二\t\t\t0\n");
}

TEST_F(TikoraLunar, PrintsTheWholeSupportedRange)
{
    // The bounds are those the error messages give: 1900-01-31 and 2101-01-28 are 73411 days
    // apart, so 73412 lines counting both ends.
    const ProcessResult result = Run({"--range", "1900-01-31", "2101-01-28"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 73412);
    // find('\n') + 1 keeps the first line together with its newline.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
              "1900-01-31\t4\t1900\t1\t1\t0\t庚子\t戊寅\t甲辰\t鼠\t初一\t\t\t0\n");
    // Searching back from size() - 2 skips the final newline, so the substring is the last line
    // with its newline.
    EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1),
              "2101-01-28\t6\t2100\t12\t29\t0\t庚申\t己丑\t乙亥\t猴\t廿九\t\t\t0\n");
}

TEST_F(TikoraLunar, PrintsTheLunarTextOnFourLines)
{
    const ProcessResult result = Run({"--text", "2020-10-01"});
    EXPECT_EQ(result.exitStatus, 0);
    // For this date the third line is empty and the joined festival names come last.
    EXPECT_EQ(result.out, "农历  鼠年 八月\n庚子年 乙酉月 丁丑日\n\n国庆节中秋节\n");
}

TEST_F(TikoraLunar, PrintsTodayWithoutADate)
{
    const ProcessResult result = Run({});
    EXPECT_EQ(result.exitStatus, 0);
    // The date is whatever today is, so only the shape is checked: one line with 13 tabs, that is
    // fourteen columns.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\t'), 13);
}

TEST_F(TikoraLunar, ExplainsItsUsage)
{
    const ProcessResult result = Run({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("tikora-lunar --range FIRST LAST"), std::string::npos);
}

TEST_F(TikoraLunar, RefusesBadArgumentsWithOneLineAndStatus2)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    // In every case one bad argument gives status 2 and one stderr line that names it. --holidays
    // is refused next to --text or --help, and after a date it is read as a date.
    const std::vector<Case> cases = {
        {{"2001-02-29"}, "tikora-lunar: 2001-02-29: no such date\n"},
        {{"2002-13-01"}, "tikora-lunar: 2002-13-01: no such date\n"},
        {{"1900-01-30"}, "tikora-lunar: 1900-01-30: outside the supported range 1900-01-31 to 2101-01-28\n"},
        {{"2101-01-29"}, "tikora-lunar: 2101-01-29: outside the supported range 1900-01-31 to 2101-01-28\n"},
        {{"2002-6-15"}, "tikora-lunar: 2002-6-15: not a date of the form YYYY-MM-DD\n"},
        {{"2002-06-15", "tomorrow"}, "tikora-lunar: tomorrow: not a date of the form YYYY-MM-DD\n"},
        {{"--range", "2002-06-15"}, "tikora-lunar: --range: needs two dates, FIRST and LAST\n"},
        {{"--range", "2002-06-15", "2002-06-14"}, "tikora-lunar: --range: FIRST comes after LAST\n"},
        {{"--text", "2002-06-15", "2002-06-16"}, "tikora-lunar: --text: takes one date\n"},
        {{"--year"}, "tikora-lunar: --year: unknown option (see --help)\n"},
        {{"--range", "--text", "2002-06-15"}, "tikora-lunar: --text: only one of --help, --range and --text may be given\n"},
        {{"--holidays", "--text", "2002-06-15"}, "tikora-lunar: --holidays: goes only with the lines of dates\n"},
        {{"--help", "--holidays"}, "tikora-lunar: --holidays: goes only with the lines of dates\n"},
        {{"2002-06-15", "--holidays"}, "tikora-lunar: --holidays: not a date of the form YYYY-MM-DD\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.err, c.message);
        // stdout must stay empty even when good dates come before the bad argument, as with
        // "2002-06-15 tomorrow".
        EXPECT_EQ(result.out, "") << "nothing printed for the good dates either";
    }
}
} // namespace
