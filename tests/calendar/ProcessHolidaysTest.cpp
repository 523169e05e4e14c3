// The process-wide holiday schedule, in a test program of its own: it is loaded once
// per process.

#include "calendar/HolidaySchedule.h"
#include "platform/Gbk.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Each call goes through LoadHolidaySchedule, so every lookup sees whatever schedule the process
// holds at that moment.
std::string NameOf(const GregorianDate& date)
{
    return Gbk::ToUtf8(LoadHolidaySchedule().DayOf(date).name).value_or("<not GBK>");
}

TEST(ProcessHolidays, TheUsersOwnCopyComesFirstOnceAFileExists)
{
    const TempFolder data;
    const TempFolder settings;
    const CurrentDirectory inData(data.Path());
    // The variable sends the settings folder lookup to the second temporary folder, the user's own
    // copy.
    const ScopedEnv settingsFolder("TIKORA_WINDOWS_DIR", settings.Path().c_str());

    EXPECT_EQ(LoadHolidaySchedule().DayOf({2026, 2, 15}).mark, HolidayMark::None) << "no file: no marks";

    // Both files cover the same days under different names, so the name that comes back shows
    // which file was read.
    data.WriteGbk("Holidays.txt", "2026-02-15 2026-02-23 休 春节\n");
    settings.WriteGbk("Holidays.txt", "2026-02-15 2026-02-23 休 新春\n");
    EXPECT_EQ(NameOf({2026, 2, 15}), "新春") << "looked for again while missing; the user's copy wins";

    std::filesystem::remove(settings.PathOf("Holidays.txt"));
    // The schedule was already loaded at the lookup before, so this edit must not show until the
    // process starts again.
    settings.WriteGbk("Holidays.txt", "2026-02-15 2026-02-23 休 改了\n");
    EXPECT_EQ(NameOf({2026, 2, 15}), "新春") << "an edited file counts from the next start";
}
} // namespace
