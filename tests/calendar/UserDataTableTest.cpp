/*
 * Tests UserDataTable as a loader that each test builds for itself, with the same behaviour the
 * process-wide tables show: it looks again while the file is missing, keeps what it read, and
 * prefers the settings folder. The fixture moves into one temporary folder and points
 * TIKORA_WINDOWS_DIR at another. Each table lives only as long as its test, so both tests can run
 * in one program.
 */
#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"
#include "calendar/HolidaySchedule.h"
#include "calendar/UserDataTable.h"
#include "platform/Gbk.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
std::string Utf8(const std::string& gbk)
{
    return Gbk::ToUtf8(gbk).value_or("<not GBK>");
}

// The user's data files as a running copy finds them: its current directory, and the
// settings folder, which holds no file until a test writes one.
class UserDataTableTest : public testing::Test
{
protected:
    // Members are built in declaration order, so both folders exist before m_inData and
    // m_settingsFolder read their paths. They are destroyed in reverse order, so the directory and
    // the variable are restored before the folders themselves are destroyed.
    const TempFolder m_data;
    const TempFolder m_settings;
    const CurrentDirectory m_inData{m_data.Path()};
    const ScopedEnv m_settingsFolder{"TIKORA_WINDOWS_DIR", m_settings.Path().c_str()};
};

TEST_F(UserDataTableTest, LoadsFeastTxtOfTheCurrentDirectoryOnceItExists)
{
    // The table is built before any file exists, so its first Get has nothing to read.
    UserDataTable<FestivalList> festivals(FESTIVAL_FILE);
    // Get is called on each lookup and its list is passed to CLunarDay, so every lookup gives the
    // table a chance to look for the file again.
    auto festivalOf = [&](int year, int month, int day) {
        return Utf8(CLunarDay(year, month, day, festivals.Get()).m_strFestival);
    };

    EXPECT_EQ(festivalOf(2024, 1, 1), "") << "no file yet";

    m_data.WriteGbk("Feast.txt", "1,1,元旦,1,1\n8,15,中秋节,2,1\n");
    EXPECT_EQ(festivalOf(2024, 1, 1), "元旦") << "looked for again while missing";
    // 1 October 2020 falls on the fifteenth day of the eighth lunar month, so this checks the
    // second line of the file.
    EXPECT_EQ(festivalOf(2020, 10, 1), "中秋节");

    std::filesystem::remove(m_data.PathOf("Feast.txt"));
    EXPECT_EQ(festivalOf(2024, 1, 1), "元旦") << "kept after the file is gone";

    m_data.WriteGbk("Feast.txt", "1,1,新年,1,1\n");
    EXPECT_EQ(festivalOf(2024, 1, 1), "元旦") << "an edited file counts from the next start";
}

TEST_F(UserDataTableTest, TakesTheUsersOwnCopyFirst)
{
    UserDataTable<HolidaySchedule> holidays(HOLIDAY_FILE);
    // Each call goes through Get, so every name is looked up after whatever the table has loaded
    // by then.
    auto nameOf = [&](const GregorianDate& date) { return Utf8(holidays.Get().DayOf(date).name); };

    EXPECT_EQ(holidays.Get().DayOf({2026, 2, 15}).mark, HolidayMark::None) << "no file: no marks";

    m_data.WriteGbk("Holidays.txt", "2026-02-15 2026-02-23 休 春节\n");
    m_settings.WriteGbk("Holidays.txt", "2026-02-15 2026-02-23 休 新春\n");
    // The two files give the same days different names, so seeing 新春 shows the settings folder's
    // copy was taken.
    EXPECT_EQ(nameOf({2026, 2, 15}), "新春") << "looked for again while missing; the user's copy wins";

    std::filesystem::remove(m_settings.PathOf("Holidays.txt"));
    m_settings.WriteGbk("Holidays.txt", "2026-02-15 2026-02-23 休 改了\n");
    // The table loaded at the lookup before, so the edited file's name 改了 must not appear.
    EXPECT_EQ(nameOf({2026, 2, 15}), "新春") << "an edited file counts from the next start";
}
} // namespace
