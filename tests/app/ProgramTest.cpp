// The built program as a process in a temporary installation: what the shell and the
// desktop see of it.

#include "app/TopLevelWindows.h"
#include "platform/Gbk.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "tests/app/TestDisplay.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempInstallation.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wx/uiaction.h>

namespace
{
constexpr int START_TIMEOUT_MS = 10000;
constexpr int SKIN_FAILED_EXIT = 255; // -1 as the shell sees it

// The viewable windows titled "Tikora" of a process.
std::vector<TopLevelWindows::WindowInfo> ShownWindowsOf(pid_t pid)
{
    std::vector<TopLevelWindows::WindowInfo> shown;
    for (const TopLevelWindows::WindowInfo& window : TopLevelWindows::List())
        if (window.pid == static_cast<unsigned long>(pid) && window.viewable && window.title == "Tikora")
            shown.push_back(window);
    return shown;
}

bool ShowsAWindow(const RunningProgram& program)
{
    return !ShownWindowsOf(program.Pid()).empty();
}

// Starts the program in its data folder and waits until it shows a window or ends. The
// X server now and then refuses a client right after others have left; such a start is
// tried again.
std::unique_ptr<RunningProgram> Start(const TempInstallation& install)
{
    for (int attempt = 0;; ++attempt)
    {
        auto program = std::make_unique<RunningProgram>(TIKORA_PROGRAM, install.DataFolder());
        WaitFor([&] { return ShowsAWindow(*program) || program->WaitForExit(0); }, START_TIMEOUT_MS);
        const bool refused = program->WaitForExit(0) && program->Errors().find("Unable to initialize GTK") !=
                                                             std::string::npos;
        if (!refused || attempt == 2)
            return program;
    }
}

// Waits until a page window has played its opening: it shrank, then grew back to its
// full size.
bool WaitForOpened(const TestDisplay& display, unsigned long page)
{
    const auto full = [&] { return display.ScreenRect(page).GetSize() == wxSize(546, 392); };
    return WaitFor([&] { return !full(); }) && WaitFor(full);
}

class ProgramTest : public ::testing::Test
{
protected:
    std::string StoredSkin() const { return Gbk::ToUtf8(SettingsFile().Skin()).value_or("(not GBK)"); }

    TempInstallation m_install;
};
} // namespace

TEST_F(ProgramTest, ASecondStartEndsAtOnceAndLeavesTheFirstAlone)
{
    const std::unique_ptr<RunningProgram> first = Start(m_install);
    ASSERT_TRUE(ShowsAWindow(*first)) << first->Errors();
    const unsigned long page = ShownWindowsOf(first->Pid()).front().id;
    TestDisplay display;
    ASSERT_TRUE(WaitForOpened(display, page));
    const wxRect place = display.ScreenRect(page);
    // Another program's window lies over the page.
    const unsigned long cover = display.CreateWindow({"cover", nullptr, 0, false, true, place});

    const std::unique_ptr<RunningProgram> second = Start(m_install);
    EXPECT_EQ(second->WaitForExit(START_TIMEOUT_MS), 0) << second->Errors();
    EXPECT_TRUE(ShownWindowsOf(second->Pid()).empty());

    EXPECT_FALSE(first->WaitForExit(0)) << "the first one runs on";
    EXPECT_EQ(display.ScreenRect(page), place) << "not moved";
    EXPECT_TRUE(display.IsAbove(cover, page)) << "not raised";
}

TEST_F(ProgramTest, ASkinThatCannotBeUsedIsReportedOnceAndReset)
{
    struct Case
    {
        const char* what;
        std::function<void(const TempInstallation&)> prepare;
    };
    const Case cases[] = {
        {"a skin that lacks only refresh.bmp, used by the info page last",
         [](const TempInstallation& install) {
             install.CopySkin("碧海晴空", "残缺");
             install.RemoveSkinFile("残缺", "refresh.bmp");
             ASSERT_TRUE(SettingsFile().SetSkin(Gbk::Literal("残缺")));
         }},
        {"started in a folder without tskin/", [](const TempInstallation& install) { install.RemoveSkins(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempInstallation install;
        c.prepare(install);

        const std::unique_ptr<RunningProgram> program = Start(install);
        const std::vector<TopLevelWindows::WindowInfo> shown = ShownWindowsOf(program->Pid());
        ASSERT_EQ(shown.size(), 1u) << "the message box alone, no page: " << program->Errors();
        TestDisplay().RequestClose(shown.front().id);

        EXPECT_EQ(program->WaitForExit(START_TIMEOUT_MS), SKIN_FAILED_EXIT) << "one message, then the end";
        EXPECT_EQ(Gbk::ToUtf8(SettingsFile().Skin()), "飘雪之冬");
        EXPECT_NE(install.ReadSettings().find(Gbk::Literal("SKIN=飘雪之冬")), std::string::npos)
            << "written to the file";
    }
}

TEST_F(ProgramTest, TheOkCancelAndCloseButtonsEndTheProgramWithZero)
{
    struct Case
    {
        const char* button;
        wxPoint centre; // in the page
    };
    const Case cases[] = {
        {"buok", {378, 374}},
        {"bucancel", {424, 374}},
        {"buclose", {529, 17}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        const std::unique_ptr<RunningProgram> program = Start(m_install);
        ASSERT_TRUE(ShowsAWindow(*program)) << program->Errors();
        const unsigned long page = ShownWindowsOf(program->Pid()).front().id;
        TestDisplay display;
        ASSERT_TRUE(WaitForOpened(display, page));

        wxUIActionSimulator mouse;
        mouse.MouseMove(display.ScreenRect(page).GetPosition() + c.centre);
        mouse.MouseClick();
        EXPECT_EQ(program->WaitForExit(START_TIMEOUT_MS), 0) << program->Errors();
        EXPECT_TRUE(ShownWindowsOf(program->Pid()).empty());
    }
}
