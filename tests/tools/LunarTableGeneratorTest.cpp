#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
// The rows of the committed lunar year table from the one of 1950 to the table's end,
// one line each, as the generator prints them.
std::string CommittedRowsFrom1950()
{
    std::ifstream source(LUNAR_TABLE_SOURCE);
    std::ostringstream rows;
    bool inRows = false;
    for (std::string line; std::getline(source, line);)
    {
        inRows = inRows || line.find("// 1950") != std::string::npos;
        if (inRows && line.find("0x") == std::string::npos)
            break;
        if (inRows)
            rows << line << '\n';
    }
    return rows.str();
}

TEST(LunarTableGenerator, PrintsTheCommittedTableFrom1950To2100)
{
    const std::string committed = CommittedRowsFrom1950();
    ASSERT_NE(committed.find("// 2100\n"), std::string::npos) << committed;

    const TempFolder folder;
    const ProcessResult result = RunProcess(LUNAR_TABLE_GENERATOR, {}, folder.Path());
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, committed);
}
} // namespace
