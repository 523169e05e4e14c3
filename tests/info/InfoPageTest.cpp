#include "info/CInfoDlg2.h"
#include "platform/VendorSite.h"
#include "tests/support/Mouse.h"
#include "tests/support/PageTest.h"
#include "tests/support/ScopedEnv.h"

#include <optional>
#include <vector>

namespace
{
struct PageButton
{
    const char* file;
    PageRect rect;
};

// Every button of the info page, where the skin places it.
const std::vector<PageButton> INFO_BUTTONS = {
    {"buok.bmp", {356, 364, 401, 384}},   {"bucancel.bmp", {402, 364, 447, 384}},
    {"buhome.bmp", {448, 364, 491, 384}}, {"buhelp.bmp", {493, 364, 541, 384}},
    {"buclose.bmp", {519, 7, 540, 28}},   {"refresh.bmp", {150, 290, 250, 320}},
};

wxPoint Centre(const PageRect& rect)
{
    return wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

class InfoPageTest : public PageTest
{
protected:
    void SetUp() override
    {
        m_page = new CInfoDlg2(m_host);
        ASSERT_TRUE(m_page->CreatePage());
        // These tests are about the skin and the window: the web view stays hidden, so no
        // web engine starts (InfoPageBrowserTest has the web view's own tests).
        m_page->FindWindow(CInfoDlg2::IDC_BROWSER)->Hide();
        ASSERT_TRUE(ShowAndWait(m_page, "page3.bmp"));
    }

    void TearDown() override
    {
        if (m_page)
            m_page->Destroy();
        FlushEvents();
    }

    CInfoDlg2* m_page = nullptr;
    Mouse m_mouse;
};
} // namespace

TEST_F(InfoPageTest, ShowsTheSkinPictureWithItsButtonsUnderTheTitle)
{
    // The page the user should see: page3.bmp with each button's picture at its place.
    wxImage expected = SkinImage("page3.bmp");
    for (const PageButton& button : INFO_BUTTONS)
    {
        const wxImage picture = SkinImage(button.file);
        const wxRect rect = button.rect.ToWx();
        expected.Paste(picture.GetSubImage(wxRect(wxPoint(0, 0), rect.GetSize())), rect.x, rect.y);
    }
    const wxRect page(0, 0, CSkinPage::PAGE_WIDTH, CSkinPage::PAGE_HEIGHT);
    EXPECT_TRUE(WaitFor([&] { return DifferentPixels(GrabClientArea(m_page), page, expected, wxPoint(0, 0)) == 0; }))
        << DifferentPixels(GrabClientArea(m_page), page, expected, wxPoint(0, 0)) << " pixels differ";
    EXPECT_EQ(m_page->GetTitle(), "Tikora");
    EXPECT_EQ(m_page->GetSize(), wxSize(546, 392));
    EXPECT_FALSE(m_page->HasFlag(wxCAPTION | wxRESIZE_BORDER));
}

TEST_F(InfoPageTest, TabsShareTheirEdgesWithTheRightHandTab)
{
    struct Case
    {
        wxPoint press;
        std::optional<int> page;
    };
    const Case cases[] = {
        // left edges belong to their tab
        {{354, 300}, 1},
        {{419, 300}, 2},
        {{484, 300}, 3},
        // the last column before a shared edge is still the left-hand tab
        {{418, 300}, 1},
        {{483, 300}, 2},
        {{545, 300}, 3}, // the page's last column; tab 3 reaches past it
        // outside: left of the tabs, above and below the band
        {{353, 300}, std::nullopt},
        {{400, 289}, std::nullopt},
        {{400, 290}, 1},
        {{400, 319}, 1},
        {{400, 320}, std::nullopt},
    };
    // The third tab reaches past the page's right edge, where no press lands.
    EXPECT_EQ(CSkinPage::TabAt(wxPoint(548, 300)), 3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "press at (" << c.press.x << ", " << c.press.y << ")");
        m_host.switches.clear();
        ASSERT_TRUE(m_mouse.Click(m_page->GetSurface(), c.press));
        if (c.page)
            EXPECT_EQ(m_host.switches, std::vector<int>{*c.page});
        else
            EXPECT_TRUE(m_host.switches.empty());
    }
}

TEST_F(InfoPageTest, DragsFromAnyPointRightOfTheLeftmostColumn)
{
    struct Case
    {
        int pressX;
        bool drags;
    };
    const Case cases[] = {{0, false}, {1, true}, {300, true}};
    const wxPoint start(200, 150);
    const wxPoint delta(30, 20);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "press at x = " << c.pressX);
        m_page->Move(start);
        ASSERT_TRUE(WaitFor([&] { return m_page->GetScreenPosition() == start; }));
        const wxPoint press(c.pressX, 200);
        ASSERT_TRUE(m_mouse.MoveTo(m_page->GetSurface(), press));
        ASSERT_TRUE(m_mouse.Press());
        ASSERT_TRUE(m_mouse.MoveTo(m_page->GetSurface(), press + delta));
        EXPECT_EQ(m_page->GetPosition(), c.drags ? start + delta : start);

        // The release ends the drag: moving on leaves the window where it is.
        ASSERT_TRUE(m_mouse.Release());
        const wxPoint dropped = m_page->GetPosition();
        ASSERT_TRUE(m_mouse.MoveTo(m_page->GetSurface(), press + wxPoint(50, 40)));
        EXPECT_EQ(m_page->GetPosition(), dropped);
    }
}

TEST_F(InfoPageTest, ButtonsSendTheirCommandsAtThePress)
{
    ScopedEnv vendor("TIKORA_VENDOR_URL", "http://vendor.test");
    struct Case
    {
        const char* button;
        std::vector<bool> closes;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"buok.bmp", {true}, {}},
        {"bucancel.bmp", {false}, {}},
        {"buclose.bmp", {false}, {}}, // the close mark is a second cancel button
        {"buhome.bmp", {}, {"http://vendor.test/"}},
        {"refresh.bmp", {}, {}}, // asks the web view for the vendor's daily page
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        m_host.closes.clear();
        m_shell.opened.clear();
        const PageButton& button = *std::find_if(INFO_BUTTONS.begin(), INFO_BUTTONS.end(),
                                                 [&](const PageButton& b) { return std::string(b.file) == c.button; });
        ASSERT_TRUE(m_mouse.MoveTo(m_page->GetSurface(), Centre(button.rect)));
        ASSERT_TRUE(m_mouse.Press());
        EXPECT_EQ(m_host.closes, c.closes);
        EXPECT_EQ(m_shell.opened, c.opened);

        ASSERT_TRUE(m_mouse.Release());
        EXPECT_EQ(m_host.closes, c.closes) << "the release sends nothing";
        EXPECT_EQ(m_shell.opened, c.opened);
        EXPECT_TRUE(m_host.switches.empty());
    }
}

TEST_F(InfoPageTest, HelpButtonAsksForTheSettingsDialog)
{
    const PageButton& help = INFO_BUTTONS[3]; // buhelp.bmp
    ASSERT_TRUE(m_mouse.MoveTo(m_page->GetSurface(), Centre(help.rect)));
    ASSERT_TRUE(m_mouse.Press());
    EXPECT_EQ(m_host.settingsShown, 1);
    ASSERT_TRUE(m_mouse.Release());
    EXPECT_EQ(m_host.settingsShown, 1) << "the release asks nothing";
    EXPECT_TRUE(m_host.closes.empty());
}

TEST_F(InfoPageTest, ClosingTheWindowFromOutsideEndsTheProgramAsCancel)
{
    m_page->Close();
    EXPECT_EQ(m_host.closes, std::vector<bool>{false});
}

// Each file of the info page's skin, missing alone, makes its initialisation fail once,
// through the application's skin failure, before the page gets its title.
TEST_F(PageTest, InfoPageFailsOnceOnEachMissingSkinFile)
{
    for (const char* file : {"page3.bmp", "buok.bmp", "bucancel.bmp", "buhome.bmp", "buhelp.bmp", "buclose.bmp",
                             "refresh.bmp"})
    {
        SCOPED_TRACE(file);
        UseSkinWithout(file);
        ExpectSkinFailsOnce<CInfoDlg2>();
    }
}
