// The process-wide festival table, in a test program of its own: it is loaded once
// per process.

#include "calendar/CLunarDay.h"
#include "calendar/LunarText.h"
#include "platform/Gbk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CurrentDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Looks up a day through the process-wide festival table and turns its GBK festival name into
// UTF-8; a name that is not GBK shows as "<not GBK>", so a failed expectation still prints
// readable text.
std::string FestivalOf(int year, int month, int day)
{
    return Gbk::ToUtf8(CLunarDay(year, month, day).m_strFestival).value_or("<not GBK>");
}

// The steps rely on their order: a lookup with no file must not stop later lookups, and once the
// file is read, the table stays fixed for the process.
TEST(ProcessFestivals, LoadFeastTxtOfTheCurrentDirectoryOnceItExists)
{
    const TempFolder folder;
    const CurrentDirectory inFolder(folder.Path());

    EXPECT_EQ(FestivalOf(2024, 1, 1), "") << "no file yet";

    // The second line is meant for 1 October 2020, whose lunar text below reads 八月.
    folder.WriteGbk("Feast.txt", "1,1,元旦,1,1\n8,15,中秋节,2,1\n");
    // The day is held in a variable so its name and its mark are both checked from one lookup.
    const CLunarDay newYear(2024, 1, 1);
    EXPECT_EQ(Gbk::ToUtf8(newYear.m_strFestival), "元旦") << "looked for again while missing";
    EXPECT_EQ(newYear.m_nFestivalMark, 2);
    EXPECT_EQ(Gbk::ToUtf8(FormatLunarText(CLunarDay(2020, 10, 1))),
              "农历  鼠年 八月\r庚子年 乙酉月 丁丑日\r\r中秋节");

    std::filesystem::remove(folder.PathOf("Feast.txt"));
    EXPECT_EQ(FestivalOf(2024, 1, 1), "元旦") << "kept after the file is gone";

    folder.WriteGbk("Feast.txt", "1,1,新年,1,1\n");
    // The table was read at the lookup before the removal, so the new name 新年 is never seen.
    EXPECT_EQ(FestivalOf(2024, 1, 1), "元旦") << "an edited file counts from the next start";
}
} // namespace
