#include "app/CPopApp.h"
#include "app/TopLevelWindows.h"
#include "controls/AppState.h"
#include "platform/Gbk.h"
#include "tests/app/TestDisplay.h"
#include "settings/SettingsFile.h"
#include "tests/support/ClockPageShown.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeShell.h"
#include "tests/support/Mouse.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/TempInstallation.h"
#include "tests/support/WaitFor.h"

#include "controls/BmpFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <wx/display.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace
{
// The program's own application object, started by each test instead of by the toolkit.
class TestPopApp : public CPopApp
{
protected:
    bool OnInit() override { return true; }
};

const bool s_bAppInstalled = (wxApp::SetInstance(new TestPopApp), true);

// A message box in these tests is a failure; it is answered so that the test ends.
class NoModalDialogs : public wxModalDialogHook
{
public:
    NoModalDialogs() { Register(); }
    ~NoModalDialogs() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected dialog: " << dialog->GetTitle();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

class PopAppTest : public ::testing::Test
{
protected:
    static CPopApp& App() { return static_cast<CPopApp&>(*wxApp::GetInstance()); }

    // Starts the program on the current settings and waits until the screen shows the
    // clock page, opened, in the skin of the settings.
    void Start()
    {
        ASSERT_TRUE(s_bAppInstalled);
        ASSERT_TRUE(App().InitInstance());
        const std::string skin = Gbk::ToUtf8(App().SkinName()).value_or("");
        ASSERT_TRUE(WaitForClockPageShown(App().GetClockPage(),
                                          LoadBmpFile(m_install.SkinFolder(skin) + "/page1.bmp")));
    }

    void TearDown() override
    {
        App().ClosePages(false);
        EXPECT_TRUE(WaitFor([&] { return !App().GetClockPage() && !App().GetInfoPage(); }));
    }

    TempInstallation m_install;
    CurrentDirectory m_currentDirectory{m_install.DataFolder()};
    FakeClock m_clock{MakeLocalTime(2002, 6, 15, 9, 5, 7)};
    FakeShell m_shell;
    NoModalDialogs m_noDialogs;

    // Each test is a run of its own.
    PopAppTest()
    {
        SetCurrentClock(&m_clock);
        AppState::Get().Reset();
    }
    ~PopAppTest() override { SetCurrentClock(nullptr); }
};

// The windows titled "Tikora" of this process that the display shows.
std::vector<TopLevelWindows::WindowInfo> OwnShownWindows()
{
    std::vector<TopLevelWindows::WindowInfo> shown;
    for (const TopLevelWindows::WindowInfo& window : TopLevelWindows::List())
        if (window.title == "Tikora" && window.pid == static_cast<unsigned long>(getpid()) && window.viewable)
            shown.push_back(window);
    return shown;
}

// How many windows titled "Tikora" this process has on the display, mapped or not.
int OwnTitledWindows()
{
    int count = 0;
    for (const TopLevelWindows::WindowInfo& window : TopLevelWindows::List())
        if (window.title == "Tikora" && window.pid == static_cast<unsigned long>(getpid()))
            ++count;
    return count;
}
} // namespace

TEST_F(PopAppTest, StartsWithTheClockPageCentredAndTheInfoPageHidden)
{
    Start();
    CDateAndTime2* clock = App().GetClockPage();
    CInfoDlg2* info = App().GetInfoPage();
    EXPECT_EQ(App().GetShownPage(), clock);
    EXPECT_TRUE(clock->IsShown());
    EXPECT_FALSE(info->IsShown());

    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxSize page(546, 392);
    EXPECT_EQ(clock->GetRect(), wxRect(screen.GetPosition() + (screen.GetSize() - page) / 2, page));
    EXPECT_FALSE(clock->HasFlag(wxSTAY_ON_TOP)) << "not topmost before the first tab";

    // Both pages carry the title on a window of the display, the hidden one included, so
    // that another start finds them.
    EXPECT_EQ(clock->GetTitle(), "Tikora");
    EXPECT_EQ(info->GetTitle(), "Tikora");
    EXPECT_EQ(OwnTitledWindows(), 2);
}

TEST_F(PopAppTest, SwitchPageShowsOnePageAtThePlaceOfTheOther)
{
    Start();
    CSkinPage* clock = App().GetClockPage();
    CSkinPage* info = App().GetInfoPage();
    struct Case
    {
        const char* what;
        wxRect before;  // given to the shown page first
        int page;       // asked for
        CSkinPage* shown;
    };
    const Case cases[] = {
        {"tab 2: the info page takes the clock page's place", {100, 120, 546, 392}, 2, info},
        {"tab 3: the same page, at its own place", {300, 200, 546, 392}, 3, info},
        {"tab 1: back to the clock page", {250, 180, 546, 392}, 1, clock},
        {"the page shown again: exactly 546 x 392 at its place", {40, 50, 400, 300}, 1, clock},
        {"no such page: nothing changes", {60, 70, 546, 392}, 0, clock},
        {"no such page above 3", {80, 90, 546, 392}, 4, clock},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSkinPage* old = App().GetShownPage();
        old->SetSize(c.before);
        ASSERT_TRUE(WaitFor([&] { return old->GetRect() == c.before; }));

        App().SwitchPage(c.page);
        FlushEvents();
        EXPECT_EQ(App().GetShownPage(), c.shown);
        EXPECT_TRUE(c.shown->IsShown());
        EXPECT_FALSE((c.shown == clock ? info : clock)->IsShown()) << "the other page is hidden";
        const wxRect expected = c.page >= 1 && c.page <= 3 ? wxRect(c.before.GetPosition(), wxSize(546, 392))
                                                             : c.before;
        // On the display: one page window shows, there.
        EXPECT_TRUE(WaitFor([&] {
            const std::vector<TopLevelWindows::WindowInfo> shown = OwnShownWindows();
            return shown.size() == 1 && TestDisplay().ScreenRect(shown.front().id) == expected;
        }));
        EXPECT_EQ(c.shown->GetRect(), expected);
        EXPECT_TRUE(c.shown->HasFlag(wxSTAY_ON_TOP)) << "topmost from the first switch on";
    }
}

TEST_F(PopAppTest, APressOnATabSwitchesAndTheDragEndsWithTheRelease)
{
    Start();
    CSkinPage* clock = App().GetClockPage();
    CSkinPage* info = App().GetInfoPage();
    const wxPoint place(200, 150);
    clock->Move(place);
    ASSERT_TRUE(WaitFor([&] { return clock->GetPosition() == place; }));

    Mouse mouse;
    ASSERT_TRUE(mouse.MoveTo(clock->GetSurface(), wxPoint(430, 300)));
    ASSERT_TRUE(mouse.Press());
    EXPECT_EQ(App().GetShownPage(), info);
    EXPECT_TRUE(WaitFor([&] { return !clock->IsShown() && info->GetPosition() == place; }));

    // Moving on with the button held drags neither the shown page nor, once it is shown
    // again, the clock page.
    mouse.MoveTo(info->GetSurface(), wxPoint(470, 330));
    mouse.Release();
    EXPECT_EQ(info->GetPosition(), place);
    App().SwitchPage(1);
    ASSERT_TRUE(WaitFor([&] { return clock->IsShown(); }));
    ASSERT_TRUE(mouse.MoveTo(clock->GetSurface(), wxPoint(300, 250)));
    EXPECT_EQ(clock->GetPosition(), place);
}

TEST_F(PopAppTest, ClosePagesDeletesBothPagesEitherWay)
{
    for (const bool accepted : {true, false})
    {
        SCOPED_TRACE(accepted ? "accepted" : "cancelled");
        Start();
        App().ClosePages(accepted);
        // Regression: the windows used to keep their title until the toolkit deleted them
        // after the event, so a program restarted by the skin change found them and quit.
        EXPECT_EQ(OwnTitledWindows(), 0) << "no page window titled Tikora right after ClosePages";
        EXPECT_TRUE(WaitFor([&] { return !App().GetClockPage() && !App().GetInfoPage(); }));
        EXPECT_EQ(App().GetShownPage(), nullptr);
        EXPECT_TRUE(WaitFor([] { return OwnTitledWindows() == 0; })) << "their windows are gone from the display";
    }
}

TEST_F(PopAppTest, ReadsTheSkinNameWithItsDefaultAndCapacity)
{
    // A skin folder whose name is 19 bytes as GBK: the most SKIN can hold.
    const std::string longest = "碧海晴空碧海晴空碧x";
    ASSERT_EQ(Gbk::Literal(longest).size(), 19u);
    m_install.CopySkin("碧海晴空", longest);
    struct Case
    {
        const char* what;
        std::optional<std::string> stored; // UTF-8; nullopt: no settings file
        std::string skin;
    };
    const Case cases[] = {
        {"no settings file", std::nullopt, "飘雪之冬"},
        {"SKIN empty", "", "飘雪之冬"},
        {"another skin", "碧海晴空", "碧海晴空"},
        {"more than 19 bytes are cut to 19", longest + "yz", longest},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::remove(m_install.SettingsPath().c_str());
        if (c.stored)
        {
            ASSERT_TRUE(SettingsFile().SetSkin(Gbk::Literal(*c.stored)));
        }
        Start(); // shows the clock page in the skin read
        EXPECT_EQ(Gbk::ToUtf8(App().SkinName()), c.skin);
        App().ClosePages(false);
        ASSERT_TRUE(WaitFor([&] { return !App().GetClockPage() && !App().GetInfoPage(); }));
    }
}
