// The built program as a process in a temporary installation: what the shell and the
// desktop see of it.

#include "app/TopLevelWindows.h"
#include "platform/Gbk.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "tests/app/TestDisplay.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempInstallation.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wx/uiaction.h>

#include <glob.h>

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
std::unique_ptr<RunningProgram> Start(const TempInstallation& install, const std::string& file = TIKORA_PROGRAM)
{
    for (int attempt = 0;; ++attempt)
    {
        auto program = std::make_unique<RunningProgram>(file, install.DataFolder());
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

// With wx's web extension where wx finds it (Debian's wx 3.2.2 looks in the folder above
// the program), the user opens the info page and presses OK at once, while the page's web
// engine is still starting: the program ends with 0, every time.
TEST_F(ProgramTest, EndsWithZeroWhenTheInfoPageClosesAsItsEngineStarts)
{
    const TempFolder installation;
    const std::string program = installation.PathOf("bin/tikora");
    std::filesystem::create_directories(installation.PathOf("bin"));
    std::filesystem::copy_file(TIKORA_PROGRAM, program);
    glob_t found{};
    ASSERT_EQ(glob("/usr/lib/*/wx/3.2/web-extensions/webkit2_extu-3.2.so", 0, nullptr, &found), 0)
        << "wx's web extension is installed with its web view";
    std::filesystem::create_symlink(found.gl_pathv[0], installation.PathOf("webkit2_extu-3.2.so"));
    globfree(&found);
    const wxPoint infoTab(451, 305);
    const wxPoint ok(378, 374);

    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        const std::unique_ptr<RunningProgram> running = Start(m_install, program);
        ASSERT_TRUE(ShowsAWindow(*running)) << running->Errors();
        const unsigned long page = ShownWindowsOf(running->Pid()).front().id;
        TestDisplay display;
        ASSERT_TRUE(WaitForOpened(display, page));

        wxUIActionSimulator mouse;
        const wxPoint origin = display.ScreenRect(page).GetPosition();
        mouse.MouseMove(origin + infoTab);
        mouse.MouseClick();
        // The info page takes the clock page's place: its window is another one.
        ASSERT_TRUE(WaitFor([&] {
            const auto shown = ShownWindowsOf(running->Pid());
            return shown.size() == 1 && shown.front().id != page;
        }));
        mouse.MouseMove(origin + ok);
        mouse.MouseClick();
        EXPECT_EQ(running->WaitForExit(START_TIMEOUT_MS), 0) << running->Errors();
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
