// The manual pages of tikora-lunar and tikora-agent are written by hand; they must keep up
// with --help.

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every match of the first group of a pattern in a text.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

// A program and its manual page, with the number of dates its help names (the supported
// range of tikora-lunar).
struct ManualCase
{
    const char* program;
    const char* pageSource;
    std::size_t helpDates;
};

TEST(ManPage, NamesEveryOptionAndExitStatusOfTheHelp)
{
    for (const ManualCase& manual : {ManualCase{TIKORA_LUNAR, TIKORA_LUNAR_MAN_PAGE, 2},
                                     ManualCase{TIKORA_AGENT, TIKORA_AGENT_MAN_PAGE, 0}})
    {
        SCOPED_TRACE(manual.pageSource);
        const TempFolder folder;
        const ProcessResult help = RunProcess(manual.program, {"--help"}, folder.Path());
        ASSERT_EQ(help.exitStatus, 0);
        const std::string page = ReadFile(manual.pageSource);
        ASSERT_FALSE(page.empty());

        // "--range" in the help is "\-\-range" in roff.
        const std::set<std::string> options = Matches(help.out, std::regex(R"(--([a-z]+))"));
        ASSERT_FALSE(options.empty());
        EXPECT_EQ(Matches(page, std::regex(R"(\\-\\-([a-z]+))")), options);

        // "Exit status: 0 done, 1 ..., 2 ..." in the help; one ".B <status>" entry each in
        // the page's EXIT STATUS section.
        const std::string exitLine = help.out.substr(help.out.find("Exit status:"));
        const std::string exitSection = page.substr(page.find(".SH EXIT STATUS"));
        const std::set<std::string> statuses = Matches(exitLine, std::regex(R"((\d+) [a-z])"));
        ASSERT_FALSE(statuses.empty());
        EXPECT_EQ(Matches(exitSection.substr(0, exitSection.find(".SH", 1)), std::regex(R"(\.B (\d+)\n)")),
                  statuses);

        // Dates, "1900-01-31 to ..." in the help, "1900\-01\-31 to ..." in roff.
        const std::set<std::string> helpDates = Matches(help.out, std::regex(R"((\d{4}-\d\d-\d\d))"));
        ASSERT_EQ(helpDates.size(), manual.helpDates);
        const std::set<std::string> pageDates =
            Matches(std::regex_replace(page, std::regex(R"(\\-)"), "-"), std::regex(R"((\d{4}-\d\d-\d\d))"));
        for (const std::string& date : helpDates)
            EXPECT_EQ(pageDates.count(date), 1u) << date;
    }
}
} // namespace
