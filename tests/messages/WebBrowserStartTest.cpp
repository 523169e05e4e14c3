// The web engine starts when a browser first appears, not when it is created. This binary
// holds the one test of that, so that no earlier test's engine runs in its process.

#include "controls/CWebBrowser.h"
#include "tests/support/WaitFor.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/webview.h>

#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The engine's helper processes (WebKitWebProcess, WebKitNetworkProcess) name themselves
// with this prefix, truncated to the kernel's 15 characters.
constexpr const char* ENGINE_PROCESS_PREFIX = "WebKit";

// Long enough for the engine's helpers to start had the engine been asked to run: they
// are there within a few tenths of a second of a view's creation.
constexpr int ENGINE_START_MS = 2000;

struct ProcessEntry
{
    pid_t parent;
    std::string name;
};

// Every process of the machine by its id: its parent and its name, from /proc/<id>/stat.
std::map<pid_t, ProcessEntry> Processes()
{
    std::map<pid_t, ProcessEntry> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string id = entry.path().filename();
        if (!std::all_of(id.begin(), id.end(), ::isdigit))
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "<id> (<name>) <state> <parent> ...": the name may hold spaces and parentheses.
        const auto open = line.find('(');
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue; // the process ended while we looked
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        processes[std::stoi(id)] = {parent, line.substr(open + 1, close - open - 1)};
    }
    return processes;
}

// The names of the web engine's helper processes below this one.
std::vector<std::string> EngineHelpers()
{
    const std::map<pid_t, ProcessEntry> processes = Processes();
    std::vector<std::string> helpers;
    for (const auto& [id, process] : processes)
    {
        if (process.name.rfind(ENGINE_PROCESS_PREFIX, 0) != 0)
            continue;
        for (pid_t above = process.parent; above > 1 && processes.count(above); above = processes.at(above).parent)
        {
            if (above == getpid())
            {
                helpers.push_back(process.name);
                break;
            }
        }
    }
    return helpers;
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
