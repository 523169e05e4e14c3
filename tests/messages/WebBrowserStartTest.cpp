// The web engine starts when a browser first appears, not when it is created. This binary
// holds the one test of that, so that no earlier test's engine runs in its process.

#include "controls/CWebBrowser.h"
#include "tests/support/EngineProcesses.h"
#include "tests/support/WaitFor.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/webview.h>

#include <gtk/gtk.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Long enough for the engine's helpers to start had the engine been asked to run: they
// are there within a few tenths of a second of a view's creation.
constexpr int ENGINE_START_MS = 2000;

std::vector<std::string> EngineHelpers()
{
    return EngineHelpersOf(getpid());
}

TEST(WebBrowserStartTest, EngineStartsWhenTheBrowserFirstAppearsWithTheLastPageAskedFor)
{
    TempFolder folder;
    folder.Write("first.html", "<p>first</p>");
    folder.Write("second.html", "<p>second</p>");
    // A page of the program: a hidden frame whose window is realised at start-up, so that
    // other processes find it, with the browser on its panel.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "browser host", wxPoint(0, 0), wxSize(600, 400));
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> destroy(frame, [](wxFrame* f) { f->Destroy(); });
    auto* browser = new CWebBrowser;
    ASSERT_TRUE(browser->Create(wxRect(10, 10, 300, 200), new wxPanel(frame), wxID_ANY));
    gtk_widget_realize(frame->GetHandle());

    browser->Navigate(folder.PathOf("first.html"));
    browser->Navigate(folder.PathOf("second.html"));

    EXPECT_FALSE(WaitFor([] { return !EngineHelpers().empty(); }, ENGINE_START_MS))
        << "helpers before the browser was shown: " << ::testing::PrintToString(EngineHelpers());
    EXPECT_EQ(browser->GetView(), nullptr);

    frame->Show();

    // The view exists and has taken the last request as soon as Show() returns.
    ASSERT_NE(browser->GetView(), nullptr);
    const std::string second = "file://" + folder.PathOf("second.html");
    EXPECT_EQ(browser->GetView()->GetCurrentURL().utf8_string(), second);
    auto requested = std::make_shared<std::vector<std::string>>();
    auto loaded = std::make_shared<std::vector<std::string>>();
    browser->GetView()->Bind(wxEVT_WEBVIEW_NAVIGATING, [requested](wxWebViewEvent& event) {
        requested->push_back(event.GetURL().utf8_string());
        event.Skip();
    });
    browser->GetView()->Bind(wxEVT_WEBVIEW_LOADED, [loaded](wxWebViewEvent& event) {
        loaded->push_back(event.GetURL().utf8_string());
        event.Skip();
    });
    ASSERT_TRUE(WaitFor([&] { return !loaded->empty() && loaded->back() == second; }, 15000));
    EXPECT_EQ(*requested, std::vector<std::string>{second}) << "the first request is never loaded";

    wxString text;
    browser->GetView()->RunScript("document.body.textContent", &text);
    EXPECT_EQ(text.utf8_string(), "second");
    // The probe sees the helpers once the engine runs.
    EXPECT_FALSE(EngineHelpers().empty());
}
} // namespace
