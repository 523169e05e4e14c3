// `tikora --message FILE` as a process: the popup alone, and what it refuses.

#include "app/TopLevelWindows.h"
#include "tests/app/TestDisplay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FolderSandbox.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
// The exact title of the popup window. The clock page is titled "Tikora", so a title match never
// takes one for the other.
constexpr const char* POPUP_TITLE = "Tikora系统消息";

// The viewable windows of a process with this title.
std::vector<TopLevelWindows::WindowInfo> WindowsOf(pid_t pid, const std::string& title)
{
    // Keeps only the windows that pass all three tests: owned by this process id, viewable, and
    // titled exactly as given. Windows that exist but are unmapped are left out.
    std::vector<TopLevelWindows::WindowInfo> windows;
    for (const TopLevelWindows::WindowInfo& window : TopLevelWindows::List())
        if (window.pid == static_cast<unsigned long>(pid) && window.viewable && window.title == title)
            windows.push_back(window);
    return windows;
}
} // namespace

TEST(MessageOption, ShowsThePopupBesideARunningClockAndEndsWithZeroWhenClosed)
{
    FolderSandbox sandbox;
    const std::string file =
        sandbox.Root().WriteGbk("TMsg/alarm.tmg", "1\n闹钟\n2026-12-13\n07:05\n起床了\n");
    // A clock page of another program is on the screen: the popup is not held back by it.
    TestDisplay display;
    TestDisplay::WindowShape clock;
    clock.netWmName = "Tikora";
    clock.pid = 1;
    clock.mapped = true;
    display.CreateWindow(clock);

    RunningProgram popup(TIKORA_PROGRAM, sandbox.Root().Path(), {"--message", file});
    // Waits up to 15000 ms for the popup window or for the process to end. If the process ends
    // early, the wait passes and the window count below reports the failure.
    ASSERT_TRUE(WaitFor([&] { return !WindowsOf(popup.Pid(), POPUP_TITLE).empty() || popup.WaitForExit(0); }, 15000));
    const std::vector<TopLevelWindows::WindowInfo> shown = WindowsOf(popup.Pid(), POPUP_TITLE);
    ASSERT_EQ(shown.size(), 1u);
    // No window titled "Tikora" belongs to the popup's process, so the option opens no clock page
    // of its own.
    EXPECT_TRUE(WindowsOf(popup.Pid(), "Tikora").empty()); // no page

    // Closes the popup the way a window manager's close button does. The exit status must then be
    // 0, and the captured standard error is printed if it is not.
    display.RequestClose(shown.front().id);
    EXPECT_EQ(popup.WaitForExit(10000), 0) << popup.Errors();
}

TEST(MessageOption, AFileWithoutMessagesOrAWrongArgumentIsRefusedWithStatusTwo)
{
    FolderSandbox sandbox;
    const std::string folder = sandbox.Root().Path();
    // The file is readable, but it holds only blank lines and a dashed line.
    const std::string empty = sandbox.Root().Write("empty.tmg", "\n\n----------\n");
    // This path is never written, so reading it fails.
    const std::string missing = folder + "/missing.tmg";
    struct Case
    {
        std::vector<std::string> arguments;
        std::string err;
    };
    // Every case must end with status 2 and print exactly this text on standard error. Where a
    // file is involved, the text names its path as given.
    const std::vector<Case> cases = {
        {{"--message", missing}, "tikora: " + missing + ": cannot be read\n"},
        {{"--message", empty}, "tikora: " + empty + ": holds no message\n"},
        {{"--message"}, "tikora: --message: needs one FILE\n"},
        {{"--popup"}, "tikora: --popup: unknown argument (see --help)\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.err);
        const ProcessResult result = RunProcess(TIKORA_PROGRAM, c.arguments, folder);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.err, c.err);
    }
    const ProcessResult help = RunProcess(TIKORA_PROGRAM, {"--help"}, folder);
    EXPECT_EQ(help.exitStatus, 0);
    // The help text only has to mention the option somewhere in its output.
    EXPECT_NE(help.out.find("--message FILE"), std::string::npos);
    const ProcessResult version = RunProcess(TIKORA_PROGRAM, {"--version"}, folder);
    EXPECT_EQ(version.exitStatus, 0);
    // rfind with position 0 matches only at the start, so this checks that the output begins with
    // "tikora 1.".
    EXPECT_EQ(version.out.rfind("tikora 1.", 0), 0u);
}
