// Soak benchmark of the clock page, in-process on a real X display: the page runs for
// 100,000 ticks under a fake clock that advances one second per tick (each tick goes
// through the page's timer handler and is painted at once), and 10,000 days are picked
// in its calendar by presses on their cells, one every ten ticks. The resident memory
// is sampled after a warm-up (one round of every day picked, which fills the caches of
// glyphs and texts) and at the end; it must not grow. Every tick's paints are checked
// to stay inside the clock's rectangle.
// Run by bench/soak.sh, which gives it an Xvfb and the program's data folder.

#include "clock/CDateAndTime2.h"
#include "controls/DEzezaVid.h"
#include "controls/PageHost.h"
#include "platform/Gbk.h"
#include "tests/support/FakeClock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/timer.h>

namespace
{
constexpr int WARM_UP_TICKS = 2000;
constexpr int TICKS = 100000;
// The days picked, round and round: days 1 to 28 of every month of twelve years, which
// bring every zodiac animal, sexagenary name, solar term and most festivals.
constexpr int PICKED_DAYS = 28;
constexpr int PICKED_YEARS = 12;
constexpr int FIRST_PICKED_YEAR = 2000;
constexpr int PICKED_ROUND = PICKED_YEARS * 12 * PICKED_DAYS;
constexpr int SELECTIONS = 10000;
constexpr int TICKS_PER_SELECTION = TICKS / SELECTIONS;
constexpr int PROGRESS_EVERY = 10000; // ticks between two progress lines
// What the resident set may gain between warm-up and end without counting as growth:
// sixty-four pages of allocator noise. A leak of four bytes a tick would exceed it.
constexpr long GROWTH_ALLOWANCE_KIB = 256;

// The soak's first tick: a fake time that crosses midnight on the way.
const std::tm START = [] {
    std::tm start{};
    start.tm_year = 2024 - 1900;
    start.tm_mon = 0;
    start.tm_mday = 31;
    start.tm_hour = 20;
    return start;
}();

class SoakHost : public PageHost
{
public:
    const std::string& SkinName() const override { return m_skin; }
    void SwitchPage(int) override {}
    void ClosePages(bool) override {}
    void ShowSettings() override {}
    void SkinInitFailed() override
    {
        std::fprintf(stderr, "clock-soak: the skin cannot be used (run in the data folder)\n");
        std::exit(EXIT_FAILURE);
    }

private:
    std::string m_skin = Gbk::Literal("飘雪之冬");
};

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key)
    {
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

LocalTime SecondsAfterStart(long seconds)
{
    std::tm start = START;
    const std::time_t at = timegm(&start) + seconds;
    std::tm tm{};
    gmtime_r(&at, &tm);
    return MakeLocalTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

class ClockSoak
{
public:
    ClockSoak() : m_clock(SecondsAfterStart(0)) { SetCurrentClock(&m_clock); }
    ~ClockSoak() { SetCurrentClock(nullptr); }

    bool Open()
    {
        m_page = new CDateAndTime2(m_host);
        if (!m_page->CreatePage())
            return false;
        m_page->Show();
        while (!m_page->IsOpening()) // the first paint starts the opening
            wxTheApp->Yield();
        while (m_page->IsOpening())
            wxTheApp->Yield();
        m_page->GetSurface()->Update(); // the opening's last, full paint
        m_tickTimer.SetOwner(m_page, CDateAndTime2::TIMER_CLOCK);
        m_page->GetSurface()->Bind(wxEVT_PAINT, &ClockSoak::OnSurfacePaint, this);
        return true;
    }

    void Close() { m_page->Destroy(); }

    // One second passes: the page's timer handler runs and its paint follows at once.
    void Tick()
    {
        m_clock.SetNow(SecondsAfterStart(++m_nSeconds));
        m_bTicking = true;
        wxTimerEvent tick(m_tickTimer);
        m_page->ProcessWindowEvent(tick);
        m_page->GetSurface()->Update();
        m_bTicking = false;
        ++m_nTicks;
    }

    // Picks the next day of the round in the calendar by a press on its cell: the lunar
    // text changes and the page repaints in full.
    void Select()
    {
        DEzezaVid* calendar = m_page->GetCalendar();
        const int day = m_nSelections % PICKED_DAYS + 1;
        const int month = m_nSelections / PICKED_DAYS;
        if (day == 1)
            calendar->ShowMonth(FIRST_PICKED_YEAR + month / 12 % PICKED_YEARS, static_cast<int16_t>(month % 12 + 1));
        wxWindow* grid = calendar->GetChildren().front();
        const wxRect cell = calendar->GetDayRect(day);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(cell.GetPosition() + cell.GetSize() / 2);
        press.SetEventObject(grid);
        grid->ProcessWindowEvent(press);
        m_page->GetSurface()->Update();
        grid->Update();
        ++m_nSelections;
    }

    void WarmUp()
    {
        for (int i = 0; i < PICKED_ROUND; ++i)
            Select();
        for (int i = 0; i < WARM_UP_TICKS; ++i)
            Tick();
    }

    // Ticks and selections, one selection every TICKS_PER_SELECTION ticks, with a line
    // of progress every PROGRESS_EVERY ticks.
    void Run(int ticks)
    {
        for (int done = 1; done <= ticks; ++done)
        {
            Tick();
            if (done % TICKS_PER_SELECTION == 0)
                Select();
            if (done % PROGRESS_EVERY == 0)
                std::printf("  %6d ticks, %5d selections: resident %ld KiB\n", done, done / TICKS_PER_SELECTION,
                            ResidentKiB());
        }
        std::fflush(stdout);
    }

    int Ticks() const { return m_nTicks; }
    int Selections() const { return m_nSelections; }
    long TickPaints() const { return m_nTickPaints; }
    long StrayTickPaints() const { return m_nStrayTickPaints; }

private:
    void OnSurfacePaint(wxPaintEvent& event)
    {
        if (m_bTicking)
        {
            ++m_nTickPaints;
            if (!m_rectClock.Contains(m_page->GetSurface()->GetUpdateRegion().GetBox()))
                ++m_nStrayTickPaints;
        }
        event.Skip();
    }

    const wxRect m_rectClock = CDateAndTime2::CLOCK_STRIP.ToWx().Union(CDateAndTime2::CLOCK_CELLS.ToWx());

    SoakHost m_host;
    FakeClock m_clock;
    CDateAndTime2* m_page = nullptr;
    wxTimer m_tickTimer; // never started: the source of the ticks' timer events
    bool m_bTicking = false;
    long m_nSeconds = 0;
    int m_nTicks = 0;
    int m_nSelections = 0;
    long m_nTickPaints = 0;
    long m_nStrayTickPaints = 0;
};

class SoakApp : public wxApp
{
public:
    bool OnInit() override { return true; }

    int OnRun() override
    {
        ClockSoak soak;
        if (!soak.Open())
            return EXIT_FAILURE;
        const auto start = std::chrono::steady_clock::now();
        std::printf("warm-up: %d selections, %d ticks\n", PICKED_ROUND, WARM_UP_TICKS);
        soak.WarmUp();
        const long warm = ResidentKiB();
        std::printf("soak: %d ticks, %d selections\n", TICKS, SELECTIONS);
        soak.Run(TICKS);
        const long end = ResidentKiB();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        soak.Close();

        const long growth = end - warm;
        const bool kept = growth <= GROWTH_ALLOWANCE_KIB;
        const bool confined = soak.StrayTickPaints() == 0 && soak.TickPaints() >= soak.Ticks();
        std::printf("all told: ticks %d (painted %ld times, %ld outside the clock), selections %d, %.1f s\n", soak.Ticks(),
                    soak.TickPaints(), soak.StrayTickPaints(), soak.Selections(), seconds);
        std::printf("resident memory: after warm-up %ld KiB, at the end %ld KiB, growth %+ld KiB (allowed %ld)\n",
                    warm, end, growth, GROWTH_ALLOWANCE_KIB);
        std::printf("%s: %s, %s\n", kept && confined ? "PASS" : "FAIL",
                    kept ? "memory does not grow" : "memory grows",
                    confined ? "every tick repaints the clock alone" : "a tick repaints more than the clock");
        return kept && confined ? EXIT_SUCCESS : EXIT_FAILURE;
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(SoakApp);

int main(int argc, char** argv)
{
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
