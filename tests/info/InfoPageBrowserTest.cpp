// The info page's web view: the local page of the day at start, the vendor's daily page
// on refresh, and a page that goes on without a web engine.

#include "controls/CWebBrowser.h"
#include "info/CInfoDlg2.h"
#include "platform/Folders.h"
#include "platform/Gbk.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Mouse.h"
#include "tests/support/PageTest.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <wx/webview.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Waiting for the web engine: its first start in a process takes a few seconds.
constexpr int ENGINE_TIMEOUT_MS = 15000;

// An HTTP server on the loopback address that stands for the vendor's site: it answers
// every request with a small page and keeps each request's first line, as it came over
// the wire.
class LocalSite
{
public:
    // The text of the page it answers with.
    static constexpr const char* PAGE_TEXT = "daily";

    LocalSite()
    {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0; // any free port
        socklen_t size = sizeof address;
        m_bListening = m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       listen(m_socket, 8) == 0 &&
                       getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        m_nPort = ntohs(address.sin_port);
    }
    ~LocalSite()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    LocalSite(const LocalSite&) = delete;
    LocalSite& operator=(const LocalSite&) = delete;

    bool IsListening() const { return m_bListening; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_nPort); }

    // Answers the requests waiting; true when one of them asked for the path.
    bool Served(const std::string& path)
    {
        for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0;)
            Answer(connection);
        for (const std::string& line : requests)
            if (line.find(" " + path) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> requests;

private:
    void Answer(int connection)
    {
        // The accepted socket blocks; the engine sends its whole request at once.
        fcntl(connection, F_SETFL, fcntl(connection, F_GETFL) & ~O_NONBLOCK);
        std::string request;
        char buffer[4096];
        ssize_t got;
        while (request.find("\r\n\r\n") == std::string::npos &&
               (got = recv(connection, buffer, sizeof buffer, 0)) > 0)
            request.append(buffer, static_cast<size_t>(got));
        requests.push_back(request.substr(0, request.find("\r\n")));
        const std::string page = std::string("<p>") + PAGE_TEXT + "</p>";
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                   "Content-Length: " + std::to_string(page.size()) + "\r\n\r\n" + page;
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int m_socket = -1;
    bool m_bListening = false;
    int m_nPort = 0;
};

// The web engine cannot be had while it lives: the program's module folder holds no
// engine module.
class WebEngineUnavailable
{
private:
    TempFolder m_emptyFolder;
    ScopedEnv m_moduleFolder{"TIKORA_MODULE_DIR", m_emptyFolder.Path().c_str()};
};

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

class InfoPageBrowserTest : public PageTest
{
protected:
    void SetUp() override { SetCurrentClock(&m_clock); }

    void TearDown() override
    {
        SetCurrentClock(nullptr);
        if (m_page)
            m_page->Destroy();
        FlushEvents();
    }

    // The settings file as another program leaves it: one section with these lines.
    void WriteSettings(const std::string& lines) const
    {
        const std::filesystem::path path = m_install.SettingsPath();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "[TIKORAINFO]\r\n" << lines;
    }

    std::string ReadSettings() const
    {
        std::ifstream file(m_install.SettingsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // A local page in the message folder, GBK text declaring no character set.
    static void WriteLocalPage(const std::string& name, const std::string& utf8Text)
    {
        std::filesystem::create_directories(Folders::MessageFolder());
        std::ofstream(Folders::MessageFolder() + name, std::ios::binary)
            << Gbk::Literal("<html><body>" + utf8Text + "</body></html>");
    }

    // Creates the page and shows it, which makes its web view.
    void OpenPage()
    {
        if (m_page)
            m_page->Destroy();
        m_page = new CInfoDlg2(m_host);
        ASSERT_TRUE(m_page->CreatePage());
        ASSERT_TRUE(ShowAndWait(m_page, "page3.bmp"));
        ASSERT_NE(View(), nullptr);
    }

    wxWebView* View() const
    {
        auto* browser = wxDynamicCast(m_page->FindWindow(CInfoDlg2::IDC_BROWSER), CWebBrowser);
        return browser ? browser->GetView() : nullptr;
    }

    // What the web view was last asked to load.
    std::string ShownAddress() const { return View()->GetCurrentURL().utf8_string(); }

    std::string PageText() const
    {
        wxString text;
        View()->RunScript("document.body ? document.body.textContent : ''", &text);
        return text.utf8_string();
    }

    // Waits until the web view shows a page with this text.
    void ExpectShownText(const std::string& text) const
    {
        EXPECT_TRUE(WaitFor([&] { return PageText() == text; }, ENGINE_TIMEOUT_MS)) << "shown: " << PageText();
    }

    void PressRefresh()
    {
        const wxRect button = CInfoDlg2::REFRESH_BUTTON.ToWx();
        ASSERT_TRUE(m_mouse.Click(m_page->GetSurface(), button.GetPosition() + button.GetSize() / 2));
    }

    static std::string LocalPageAddress(const char* name) { return "file://" + Folders::MessageFolder() + name; }

    FakeClock m_clock{MakeLocalTime(2024, 3, 15, 9, 30, 0)};
    CInfoDlg2* m_page = nullptr;
    Mouse m_mouse;
};

TEST_F(InfoPageBrowserTest, IsPlacedInThePageFrame)
{
    WriteLocalPage("vverror.html", "暂无今日信息");
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ExpectShownText("暂无今日信息");
    const wxWindow* browser = m_page->FindWindow(CInfoDlg2::IDC_BROWSER);
    EXPECT_EQ(browser->GetParent(), m_page->GetSurface());
    EXPECT_EQ(browser->GetRect(), wxRect(149, 30, 371, 248));
    EXPECT_EQ(View()->GetSize(), wxSize(371, 248));
}

TEST_F(InfoPageBrowserTest, ShowsTheLocalPageFetchedOnTodaysDayOfTheMonth)
{
    WriteLocalPage("vvinfo.html", "今日信息：晴");
    WriteLocalPage("vverror.html", "暂无今日信息");
    struct Case
    {
        const char* what;
        std::string settings;
        LocalTime today;
        const char* page;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"fetched today", "GETINFO=15\r\n", MakeLocalTime(2024, 3, 15, 9, 30, 0), "vvinfo.html", "今日信息：晴"},
        {"only the day counts", "GETINFO=15\r\n", MakeLocalTime(2023, 11, 15, 0, 0, 0), "vvinfo.html",
         "今日信息：晴"},
        {"fetched yesterday", "GETINFO=15\r\n", MakeLocalTime(2024, 3, 16, 0, 0, 0), "vverror.html",
         "暂无今日信息"},
        {"GETINFO missing", "USER=guest\r\n", MakeLocalTime(2024, 3, 15, 9, 30, 0), "vverror.html",
         "暂无今日信息"},
        {"GETINFO not a number", "GETINFO=x15\r\n", MakeLocalTime(2024, 3, 15, 9, 30, 0), "vverror.html",
         "暂无今日信息"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteSettings(c.settings);
        m_clock.SetNow(c.today);
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        EXPECT_EQ(ShownAddress(), LocalPageAddress(c.page));
        ExpectShownText(c.text);
    }
}

// A program left running: the page shown again on a later day picks the local page of
// that day, but leaves the vendor's page the user asked for alone.
TEST_F(InfoPageBrowserTest, ShownOnALaterDayShowsThatDaysLocalPage)
{
    LocalSite site;
    ASSERT_TRUE(site.IsListening());
    ScopedEnv vendor("TIKORA_VENDOR_URL", site.Address().c_str());
    WriteLocalPage("vvinfo.html", "今日信息：晴");
    WriteLocalPage("vverror.html", "暂无今日信息");
    WriteSettings("GETINFO=15\r\n");
    m_clock.SetNow(MakeLocalTime(2024, 3, 15, 23, 59, 0));
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ExpectShownText("今日信息：晴");
    const auto showAgainAt = [&](const LocalTime& now) {
        m_page->Hide();
        m_clock.SetNow(now);
        m_page->Show();
    };

    showAgainAt(MakeLocalTime(2024, 3, 15, 23, 59, 59));
    EXPECT_EQ(ShownAddress(), LocalPageAddress("vvinfo.html")) << "the same day";
    showAgainAt(MakeLocalTime(2024, 3, 16, 0, 0, 1));
    EXPECT_EQ(ShownAddress(), LocalPageAddress("vverror.html"));
    ExpectShownText("暂无今日信息");

    ASSERT_NO_FATAL_FAILURE(PressRefresh());
    const std::string vendorPage = "/v11/today.php?vv=guest";
    EXPECT_TRUE(WaitFor([&] { return site.Served(vendorPage); }, ENGINE_TIMEOUT_MS));
    ExpectShownText(LocalSite::PAGE_TEXT);
    showAgainAt(MakeLocalTime(2024, 3, 17, 8, 0, 0));
    EXPECT_EQ(ShownAddress(), site.Address() + vendorPage);
}

TEST_F(InfoPageBrowserTest, RefreshAsksTheVendorForTheConfiguredUserAndRecordsNothing)
{
    LocalSite site;
    ASSERT_TRUE(site.IsListening());
    ScopedEnv vendor("TIKORA_VENDOR_URL", site.Address().c_str());
    struct Case
    {
        const char* what;
        std::string settings;
        std::string query;
    };
    const std::vector<Case> cases = {
        {"USER missing", "GETINFO=3\r\n", "guest"},
        {"49 bytes, sent whole", "USER=" + std::string(49, 'u') + "\r\n", std::string(49, 'u')},
        {"longer, cut to 49 bytes", "USER=" + std::string(40, 'u') + "0123456789ABC\r\n",
         std::string(40, 'u') + "012345678"},
        // the cut keeps whole characters: 25 of them are 50 bytes, 24 fit
        {"Chinese, cut to 48 bytes", "USER=" + Repeat(Gbk::Literal("张"), 25) + "\r\n", Repeat("%D5%C5", 24)},
        {"spaces", "USER=li ming\r\n", "li%20ming"},
        {"&, # and ?", "USER=a&x=1#?\r\n", "a%26x%3D1%23%3F"},
        {"Chinese", "USER=" + Gbk::Literal("张三") + "\r\n", "%D5%C5%C8%FD"},
    };
    WriteLocalPage("vverror.html", "暂无今日信息");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteSettings(c.settings);
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        ExpectShownText("暂无今日信息");
        const std::string path = "/v11/today.php?vv=" + c.query;

        ASSERT_NO_FATAL_FAILURE(PressRefresh());

        EXPECT_EQ(ShownAddress(), site.Address() + path);
        EXPECT_TRUE(WaitFor([&] { return site.Served(path); }, ENGINE_TIMEOUT_MS))
            << "requests: " << testing::PrintToString(site.requests);
        EXPECT_EQ(site.requests.back(), "GET " + path + " HTTP/1.1");
        ExpectShownText(LocalSite::PAGE_TEXT);
        EXPECT_EQ(ReadSettings(), "[TIKORAINFO]\r\n" + c.settings);
        site.requests.clear();
    }
}

TEST_F(InfoPageBrowserTest, WithoutAnySettingsFileShowsTheStalePageAndRefreshesForGuest)
{
    LocalSite site;
    ASSERT_TRUE(site.IsListening());
    ScopedEnv vendor("TIKORA_VENDOR_URL", site.Address().c_str());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    EXPECT_EQ(ShownAddress(), LocalPageAddress("vverror.html"));

    ASSERT_NO_FATAL_FAILURE(PressRefresh());

    EXPECT_TRUE(WaitFor([&] { return site.Served("/v11/today.php?vv=guest"); }, ENGINE_TIMEOUT_MS))
        << "requests: " << testing::PrintToString(site.requests);
    ExpectShownText(LocalSite::PAGE_TEXT);
    EXPECT_FALSE(std::filesystem::exists(m_install.SettingsPath()));
}

// wx's web extension is present (where the test script puts it), and a page that shows
// an engine's view goes at once, twenty times over: each view is kept until its engine
// has settled, then goes too, and no engine writes into a view that is gone.
TEST_F(InfoPageBrowserTest, APageThatGoesAsItsEngineStartsLeavesNothingBehind)
{
    WriteLocalPage("vverror.html", "暂无今日信息");
    // Pages that come and go once they have shown their page, as a user leaves them; the
    // engine keeps helpers ready for the next view after a few.
    const auto openAndRead = [&] {
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        ExpectShownText("暂无今日信息");
    };
    for (int round = 0; round < 5; ++round)
        ASSERT_NO_FATAL_FAILURE(openAndRead());
    ASSERT_TRUE(WaitFor([&] { return !View()->GetPageText().empty(); }, ENGINE_TIMEOUT_MS))
        << "wx's web extension is not where wx looks for it (scripts/test links it beside the test programs)";
    const size_t windowsBefore = wxTopLevelWindows.size();

    for (int round = 0; round < 20; ++round)
    {
        m_page->Destroy();
        m_page = new CInfoDlg2(m_host);
        ASSERT_TRUE(m_page->CreatePage());
        m_page->Show(); // makes the view and starts its engine
        // The page goes a little later each round: the helper connects at some moment
        // after the view was made.
        WaitFor([] { return false; }, round * 20);
    }
    m_page->Destroy();
    m_page = nullptr;
    EXPECT_TRUE(WaitFor([&] { return wxTopLevelWindows.size() < windowsBefore; }, ENGINE_TIMEOUT_MS * 2))
        << "the kept views go once their engines have settled";
    ASSERT_NO_FATAL_FAILURE(openAndRead()) << "the program goes on unharmed";
}

// A desktop without a working web engine still runs the program: the info page is made
// without its content, and its tabs still lead back to the clock page.
TEST_F(InfoPageBrowserTest, GoesOnAsABarePageWhenTheWebViewCannotBeCreated)
{
    WebEngineUnavailable noEngine;
    m_page = new CInfoDlg2(m_host);

    EXPECT_TRUE(m_page->CreatePage());

    EXPECT_EQ(m_host.skinFailures, 0);
    EXPECT_TRUE(m_host.closes.empty());
    EXPECT_EQ(m_page->FindWindow(CInfoDlg2::IDC_BROWSER), nullptr);
    EXPECT_TRUE(m_page->GetSurface()->GetChildren().empty()) << "no buttons";
    EXPECT_EQ(m_page->GetTitle(), "");
    // The handler stays bound as long as the page, so the flag lives as long as it.
    auto painted = std::make_shared<bool>(false);
    m_page->GetSurface()->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        event.Skip();
    });
    m_page->Show();
    ASSERT_TRUE(WaitFor([&] { return *painted; })) << "the bare page is on the screen";
    ASSERT_TRUE(m_mouse.Click(m_page->GetSurface(), wxPoint(354, 300)));
    EXPECT_EQ(m_host.switches, std::vector<int>{1});
}
} // namespace
