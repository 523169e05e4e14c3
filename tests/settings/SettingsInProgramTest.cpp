#include "app/TopLevelWindows.h"

#include "TempInstallation.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <string>

#ifndef TIKORA_PROGRAM
#error "the build defines TIKORA_PROGRAM, the built program"
#endif

namespace
{
constexpr const char* SETTINGS_TITLE = "Tikora系统设置";
// The help button's middle on either page.
constexpr int HELP_X = 517;
constexpr int HELP_Y = 374;

// Presses the help button of the program's shown page through the X server, as a user's
// click would.
bool ClickHelp(const RunningProgram& program, const std::filesystem::path& folder)
{
    const ProcessResult page =
        RunProcess("/usr/bin/xdotool",
                   {"search", "--sync", "--onlyvisible", "--pid", std::to_string(program.Pid()), "--name", "^Tikora$"},
                   folder);
    const std::string window = page.out.substr(0, page.out.find('\n'));
    return !window.empty() &&
           RunProcess("/usr/bin/xdotool",
                      {"mousemove", "--window", window, std::to_string(HELP_X), std::to_string(HELP_Y), "click", "1"},
                      folder)
                   .exitStatus == 0;
}
} // namespace

// The whole road of the help command in the running program: the page's button, the
// application, the compiled template.
TEST(SettingsInProgram, HelpButtonOpensTheSettingsDialog)
{
    const TempInstallation install;
    const RunningProgram program(TIKORA_PROGRAM, install.DataFolder());
    ASSERT_TRUE(WaitFor([] { return TopLevelWindows::AnotherProcessHas("Tikora"); }, 20000));

    // The page may still be running its opening when the first click comes.
    const auto settingsShown = [] { return TopLevelWindows::AnotherProcessHas(SETTINGS_TITLE); };
    bool shown = false;
    for (int attempt = 0; attempt < 5 && !shown; ++attempt)
        shown = ClickHelp(program, install.DataFolder()) && WaitFor(settingsShown, 2000);
    EXPECT_TRUE(shown);
}
