/*
 * Checks that a CWebBrowser on a panel of a shown frame takes its rectangle, id and parent, loads
 * a local page by path as an escaped file URL, and shows the last of two pages asked for in a row.
 * The fixture builds and shows the host frame before each test and destroys it afterwards. Each
 * test creates its browser with new on the panel. WaitForLoaded and PageText both go through the
 * view, so they need a browser whose Create succeeded.
 */
#include "controls/CWebBrowser.h"

#include "platform/Gbk.h"
#include "tests/support/WaitFor.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/webview.h>

#include <memory>

namespace
{
// A frame to host the browser, destroyed with the test.
class WebBrowserTest : public ::testing::Test
{
protected:
    WebBrowserTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "browser host", wxPoint(0, 0), wxSize(600, 400)))
    {
        // A frame stretches its only child; the browser sits on a panel of its own.
        m_panel = new wxPanel(m_frame);
        // The frame is shown before any browser is created, so Create can already give the browser
        // its view, as IsCreatedAtItsRectangleWithItsId asserts.
        m_frame->Show();
    }
    ~WebBrowserTest() override { m_frame->Destroy(); }

    // Waits until the view has loaded the address it was last asked for.
    static bool WaitForLoaded(CWebBrowser& browser)
    {
        bool loaded = false;
        // Taken before waiting: after several Navigate calls the current URL is the last one asked
        // for, so a load event for an earlier page does not end the wait.
        const wxString wanted = browser.GetView()->GetCurrentURL();
        browser.GetView()->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
            // The || keeps the flag set once the wanted address has loaded, even if other load
            // events follow.
            loaded = loaded || event.GetURL() == wanted;
            event.Skip();
        });
        return WaitFor([&] { return loaded; }, 15000);
    }

    static std::string PageText(CWebBrowser& browser)
    {
        wxString text;
        browser.GetView()->RunScript("document.body.textContent", &text);
        return text.utf8_string();
    }

    wxFrame* m_frame;
    wxPanel* m_panel;
    TempFolder m_folder;
};

TEST_F(WebBrowserTest, IsCreatedAtItsRectangleWithItsId)
{
    auto* browser = new CWebBrowser;
    ASSERT_TRUE(browser->Create(wxRect(149, 30, 371, 248), m_panel, 225));

    EXPECT_EQ(browser->GetRect(), wxRect(149, 30, 371, 248));
    EXPECT_EQ(browser->GetId(), 225);
    EXPECT_EQ(browser->GetParent(), m_panel);
    ASSERT_NE(browser->GetView(), nullptr);
}

TEST_F(WebBrowserTest, ReadsAPageWithoutCharsetAsGbkFromItsPath)
{
    // The folder name has a space and a Chinese character: both go over escaped.
    const std::string name = "页 面/vvinfo.html";
    m_folder.Write(name, Gbk::Literal("<html><body>今日信息</body></html>"));
    auto* browser = new CWebBrowser;
    ASSERT_TRUE(browser->Create(wxRect(0, 0, 300, 200), m_panel, wxID_ANY));

    browser->Navigate(m_folder.PathOf(name));

    // The path's UTF-8 bytes are percent-escaped: 页 becomes %E9%A1%B5 and the space becomes %20.
    EXPECT_EQ(browser->GetView()->GetCurrentURL().utf8_string(),
              "file://" + m_folder.Path() + "/%E9%A1%B5%20%E9%9D%A2/vvinfo.html");
    ASSERT_TRUE(WaitForLoaded(*browser));
    // The file holds GBK bytes and names no charset, so this text only comes out right if the page
    // is decoded as GBK.
    EXPECT_EQ(PageText(*browser), "今日信息");
}

TEST_F(WebBrowserTest, ShowsTheSecondOfTwoPagesAskedForInARow)
{
    m_folder.Write("first.html", "<p>first</p>");
    m_folder.Write("second.html", "<p>second</p>");
    auto* browser = new CWebBrowser;
    ASSERT_TRUE(browser->Create(wxRect(0, 0, 300, 200), m_panel, wxID_ANY));

    browser->Navigate(m_folder.PathOf("first.html"));
    browser->Navigate(m_folder.PathOf("second.html"));

    // Two Navigate calls leave second.html as the current URL, so this waits for that page alone.
    ASSERT_TRUE(WaitForLoaded(*browser));
    EXPECT_EQ(browser->GetView()->GetCurrentURL().utf8_string(), "file://" + m_folder.PathOf("second.html"));
    EXPECT_EQ(PageText(*browser), "second");
}
} // namespace
