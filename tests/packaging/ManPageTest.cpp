// The manual page of tikora-lunar is written by hand; it must keep up with --help.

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

TEST(ManPage, NamesEveryOptionAndExitStatusOfTheHelp)
{
    const TempFolder folder;
    const ProcessResult help = RunProcess(TIKORA_LUNAR, {"--help"}, folder.Path());
    ASSERT_EQ(help.exitStatus, 0);
    const std::string page = ReadFile(TIKORA_MAN_PAGE_SOURCE);
    ASSERT_FALSE(page.empty());

    // "--range" in the help is "\-\-range" in roff.
    const std::set<std::string> options = Matches(help.out, std::regex(R"(--([a-z]+))"));
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(Matches(page, std::regex(R"(\\-\\-([a-z]+))")), options);

    // "Exit status: 0 done, 1 ..., 2 ..." in the help; one ".B <status>" entry each in the
    // page's EXIT STATUS section.
    const std::string exitLine = help.out.substr(help.out.find("Exit status:"));
    const std::string exitSection = page.substr(page.find(".SH EXIT STATUS"));
    const std::set<std::string> statuses = Matches(exitLine, std::regex(R"((\d+) [a-z])"));
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(Matches(exitSection.substr(0, exitSection.find(".SH", 1)), std::regex(R"(\.B (\d+)\n)")), statuses);

    // The supported range, "1900-01-31 to ..." in the help, "1900\-01\-31 to ..." in roff.
    const std::set<std::string> helpDates = Matches(help.out, std::regex(R"((\d{4}-\d\d-\d\d))"));
    ASSERT_EQ(helpDates.size(), 2u);
    const std::set<std::string> pageDates =
        Matches(std::regex_replace(page, std::regex(R"(\\-)"), "-"), std::regex(R"((\d{4}-\d\d-\d\d))"));
    for (const std::string& date : helpDates)
        EXPECT_EQ(pageDates.count(date), 1u) << date;
}
} // namespace
