#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"
#include "calendar/LunarText.h"
#include "clock/CDateAndTime2.h"
#include "controls/DEzezaVid.h"
#include "platform/Gbk.h"
#include "tests/support/ClockPageShown.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Mouse.h"
#include "tests/support/PageTest.h"
#include "tests/support/TextScale.h"

#include <set>
#include <string>
#include <vector>

namespace
{
// The clock page on a fake clock, shown on screen once its opening has played.
class ClockPageTest : public PageTest
{
protected:
    ClockPageTest() { SetCurrentClock(&m_clock); }
    ~ClockPageTest() override { SetCurrentClock(nullptr); }

    void TearDown() override
    {
        if (m_page)
            m_page->Destroy();
        FlushEvents();
    }

    // Creates the page on the clock's date and shows it.
    void Open(const LocalTime& now)
    {
        m_clock.SetNow(now);
        if (m_page)
        {
            m_page->Destroy();
            FlushEvents(); // gone from the screen before the next one is looked at
        }
        m_page = new CDateAndTime2(m_host);
        ASSERT_TRUE(m_page->CreatePage());
        m_page->Show();
        ASSERT_TRUE(WaitForClockPageShown(m_page, SkinImage("page1.bmp")));
    }

    wxImage Shown(const PageRect& rect) const
    {
        return GrabClientArea(m_page->GetSurface()).GetSubImage(rect.ToWx());
    }

    bool ShowsSameAs(const PageRect& rect, const wxImage& expected) const
    {
        return DifferentPixels(Shown(rect), wxRect(expected.GetSize()), expected, wxPoint(0, 0)) == 0;
    }

    // The text the page shows for a day: with the festivals of the list it reads.
    static std::string LunarTextOf(const GregorianDate& date)
    {
        return FormatLunarText(CLunarDay(date.year, date.month, date.day, LoadFestivalList()));
    }

    GregorianDate Selected() const
    {
        const wxDateTime selected = m_page->GetCalendar()->GetSelectedDate();
        return {selected.GetYear(), selected.GetMonth() + 1, selected.GetDay()};
    }

    // Whether the calendar shows a day of its month in today's cell image: its top-left
    // corner, which no text reaches, is that of "cflower2.bmp" and not that of the others.
    bool ShowsTodayMark(int day) const
    {
        const wxRect corner(m_page->GetCalendar()->GetDayRect(day).GetPosition(), wxSize(4, 4));
        const wxImage shown = GrabClientArea(m_page->GetCalendar());
        const wxImage today = SkinImage("cflower2.bmp");
        EXPECT_NE(DifferentPixels(today, wxRect(0, 0, 4, 4), SkinImage("cflower.bmp"), wxPoint(0, 0)), 0)
            << "the skin tells today from other days in the corner";
        return DifferentPixels(shown, corner, today, wxPoint(0, 0)) == 0;
    }

    // The first line of the lunar text, as UTF-8.
    std::string LunarFirstLine() const
    {
        const std::string text = m_page->GetLunarText();
        return Gbk::ToUtf8(text.substr(0, text.find('\r'))).value_or("(not GBK)");
    }

    FakeClock m_clock{MakeLocalTime(2002, 6, 10, 12, 0, 0)};
    CDateAndTime2* m_page = nullptr;
    Mouse m_mouse;
    int m_nTextPaints = 0; // paints that reach the lunar text, for a spy that may outlive the test body
};

wxPoint Centre(const PageRect& rect)
{
    return wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}
} // namespace

TEST_F(ClockPageTest, ClockShowsTheTimeInTheSkinsDigitCells)
{
    Open(MakeLocalTime(2002, 6, 10, 9, 0, 0));
    const wxImage digits = SkinImage("num.bmp");
    struct Case
    {
        LocalTime now;
        std::vector<int> cells; // of num.bmp, left to right
    };
    const Case cases[] = {
        {MakeLocalTime(2002, 6, 10, 9, 5, 7), {0, 9, 10, 0, 5, 10, 0, 7, 11}},
        {MakeLocalTime(2002, 6, 10, 23, 59, 59), {2, 3, 10, 5, 9, 10, 5, 9, 11}},
        {MakeLocalTime(2002, 6, 11, 0, 0, 0), {0, 0, 10, 0, 0, 10, 0, 0, 11}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.now.hour << ":" << c.now.minute << ":" << c.now.second);
        m_clock.SetNow(c.now);
        // The next tick draws it.
        const auto cellsShown = [&] {
            const wxImage shown = GrabClientArea(m_page->GetSurface());
            for (size_t i = 0; i < c.cells.size(); ++i)
            {
                const wxRect cell(CDateAndTime2::CLOCK_X0 + CDateAndTime2::CELL_PITCH * static_cast<int>(i + 1),
                                  CDateAndTime2::CLOCK_Y0, CDateAndTime2::CELL_WIDTH, CDateAndTime2::CELL_HEIGHT);
                if (DifferentPixels(shown, cell, digits, wxPoint(CDateAndTime2::CELL_PITCH * c.cells[i], 0)) != 0)
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(WaitFor(cellsShown, 3000));
    }
}

// A clock is left running for weeks: the first tick on another day (midnight, or a clock
// set to another day) moves today's mark, and the text, the selection, the labels and the
// calendar's month that showed today move on with it.
TEST_F(ClockPageTest, FollowsTheDatePastMidnight)
{
    struct Case
    {
        const char* name;
        LocalTime before;
        LocalTime after;
    };
    const Case cases[] = {
        {"midnight", MakeLocalTime(2026, 12, 13, 23, 59, 59), MakeLocalTime(2026, 12, 14, 0, 0, 0)},
        {"month end", MakeLocalTime(2002, 6, 30, 23, 59, 59), MakeLocalTime(2002, 7, 1, 0, 0, 0)},
        {"year end", MakeLocalTime(2002, 12, 31, 23, 59, 59), MakeLocalTime(2003, 1, 1, 0, 0, 0)},
        {"clock set back", MakeLocalTime(2002, 6, 10, 12, 0, 0), MakeLocalTime(2002, 5, 28, 8, 30, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open(c.before);
        m_clock.SetNow(c.after);
        const GregorianDate day{c.after.year, c.after.month, c.after.day};
        EXPECT_TRUE(WaitFor([&] { return m_page->GetLunarText() == LunarTextOf(day); }, 3000));
        EXPECT_EQ(Selected(), day);
        EXPECT_EQ(m_page->GetShowYear(), day.year);
        EXPECT_EQ(m_page->GetShowMonth(), day.month);
        EXPECT_TRUE(WaitFor([&] { return ShowsTodayMark(day.day); }));
    }
    // 14 December 2026 is a 壬戌 day without the 13th's festival.
    EXPECT_NE(Gbk::ToUtf8(LunarTextOf({2026, 12, 14})).value_or("").find("壬戌日"), std::string::npos);
}

TEST_F(ClockPageTest, APickedDayStaysPickedPastMidnight)
{
    Open(MakeLocalTime(2002, 6, 14, 23, 59, 59));
    DEzezaVid* calendar = m_page->GetCalendar();
    const wxRect picked = calendar->GetDayRect(20);
    ASSERT_TRUE(m_mouse.Click(calendar, picked.GetPosition() + picked.GetSize() / 2));
    ASSERT_TRUE(WaitFor([&] { return m_page->GetLunarText() == LunarTextOf({2002, 6, 20}); }));

    m_clock.SetNow(MakeLocalTime(2002, 6, 15, 0, 0, 0));
    EXPECT_TRUE(WaitFor([&] { return ShowsTodayMark(15); }, 3000)) << "today's mark moves all the same";
    EXPECT_EQ(m_page->GetLunarText(), LunarTextOf({2002, 6, 20}));
    EXPECT_EQ(Selected(), (GregorianDate{2002, 6, 20}));
}

// The clock costs little while it runs because a tick repaints its own strip and cells
// and nothing else: no other part of the page, not the calendar, not the buttons.
TEST_F(ClockPageTest, ATickRepaintsTheClockAlone)
{
    Open(MakeLocalTime(2002, 6, 10, 9, 5, 7));
    const wxRect clock = CDateAndTime2::CLOCK_STRIP.ToWx().Union(CDateAndTime2::CLOCK_CELLS.ToWx());
    std::vector<wxRect> surfacePaints;
    int otherPaints = 0;
    m_page->GetSurface()->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        surfacePaints.push_back(m_page->GetSurface()->GetUpdateRegion().GetBox());
        event.Skip();
    });
    // The window's last size from the opening may still come back from the X server and
    // repaint it whole: the ticks are watched once a second and a half passed without that.
    const auto paintedBeyondTheClock = [&] {
        return std::any_of(surfacePaints.begin(), surfacePaints.end(),
                           [&](const wxRect& painted) { return !clock.Contains(painted); });
    };
    for (int settling = 0; settling < 5 && (settling == 0 || paintedBeyondTheClock()); ++settling)
    {
        surfacePaints.clear();
        WaitFor([] { return false; }, 1500);
    }
    surfacePaints.clear();
    std::vector<wxWindow*> others{m_page->GetCalendar()};
    for (wxWindow* child : m_page->GetCalendar()->GetChildren())
        others.push_back(child);
    for (wxWindow* child : m_page->GetSurface()->GetChildren())
        others.push_back(child);
    for (wxWindow* other : others)
        other->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            ++otherPaints;
            event.Skip();
        });

    // Two ticks, each showing a new second.
    m_clock.SetNow(MakeLocalTime(2002, 6, 10, 9, 5, 8));
    ASSERT_TRUE(WaitFor([&] { return surfacePaints.size() >= 1; }, 3000));
    m_clock.SetNow(MakeLocalTime(2002, 6, 10, 9, 5, 9));
    ASSERT_TRUE(WaitFor([&] { return surfacePaints.size() >= 2; }, 3000));
    for (const wxRect& painted : surfacePaints)
        EXPECT_TRUE(clock.Contains(painted)) << "painted " << painted.x << "," << painted.y << " "
                                             << painted.width << "x" << painted.height;
    EXPECT_EQ(otherPaints, 0);
}

TEST_F(ClockPageTest, OpensByGrowingAboutItsCentreOncePerProcess)
{
    m_page = new CDateAndTime2(m_host);
    ASSERT_TRUE(m_page->CreatePage());
    const wxRect start = m_page->GetRect();
    std::vector<wxSize> sizes;
    m_page->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
        sizes.push_back(event.GetSize());
        event.Skip();
    });
    m_page->Show();
    ASSERT_TRUE(WaitFor([&] { return m_page->IsOpening(); }));
    ASSERT_TRUE(WaitFor([&] { return !m_page->IsOpening(); }));
    FlushEvents();

    // Ten steps of a twentieth of the size on each side of the centre, from a tenth of the
    // size to the whole. (GTK confirms each size late, so the toolkit may report the size
    // it was shown at, or an earlier step, again in between.)
    std::set<std::pair<int, int>> steps;
    for (int i = 1; i <= 10; ++i)
        steps.insert({546 * i / 20 * 2, 392 * i / 20 * 2});
    std::set<std::pair<int, int>> seen;
    for (const wxSize& size : sizes)
        seen.insert({size.x, size.y});
    EXPECT_EQ(seen, steps);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), wxSize(546, 392));
    EXPECT_EQ(m_page->GetRect(), start) << "and ends where it started";

    // Shown again, or another clock page shown: no second opening in this process.
    sizes.clear();
    m_page->Hide();
    ASSERT_TRUE(ShowAndWait(m_page, "page1.bmp"));
    CDateAndTime2* second = new CDateAndTime2(m_host);
    ASSERT_TRUE(second->CreatePage());
    ASSERT_TRUE(ShowAndWait(second, "page1.bmp"));
    EXPECT_FALSE(m_page->IsOpening());
    EXPECT_FALSE(second->IsOpening());
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(second->GetSize(), wxSize(546, 392));
    second->Destroy();
}

TEST_F(ClockPageTest, ArrowsPageMonthsRoundAndYearsWithoutBounds)
{
    // What the labels look like for December 1899, drawn by a page that starts there.
    Open(MakeLocalTime(1899, 12, 15, 12, 0, 0));
    const wxImage label1899 = Shown(CDateAndTime2::YEAR_LABEL);
    const wxImage labelDecember = Shown(CDateAndTime2::MONTH_LABEL);

    Open(MakeLocalTime(1900, 1, 15, 12, 0, 0));
    const std::string lunarText = m_page->GetLunarText();
    struct Case
    {
        const char* what;
        PageRect arrow;
        int year;
        int month;
    };
    const Case cases[] = {
        {"year down from 1900", CDateAndTime2::YEAR_DOWN, 1899, 1},
        {"month down from 1 wraps to 12 of the same year", CDateAndTime2::MONTH_DOWN, 1899, 12},
        {"month up from 12 wraps to 1 of the same year", CDateAndTime2::MONTH_UP, 1899, 1},
        {"month up", CDateAndTime2::MONTH_UP, 1899, 2},
        {"year up", CDateAndTime2::YEAR_UP, 1900, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(m_mouse.Click(m_page->GetSurface(), Centre(c.arrow)));
        EXPECT_EQ(m_page->GetShowYear(), c.year);
        EXPECT_EQ(m_page->GetShowMonth(), c.month);
        if (c.year == 1899)
        {
            EXPECT_TRUE(WaitFor([&] { return ShowsSameAs(CDateAndTime2::YEAR_LABEL, label1899); }));
        }
        if (c.month == 12)
        {
            EXPECT_TRUE(WaitFor([&] { return ShowsSameAs(CDateAndTime2::MONTH_LABEL, labelDecember); }));
        }
    }
    EXPECT_EQ(m_page->GetLunarText(), lunarText) << "the arrows change only the labels and the calendar";
}

TEST_F(ClockPageTest, SelectingADayShowsItsLunarTextAndKeepsTheLabels)
{
    Open(MakeLocalTime(2002, 6, 15, 12, 0, 0));
    EXPECT_EQ(LunarFirstLine(), "农历  马年 五月");
    const wxImage before = Shown(CDateAndTime2::LUNAR_TEXT);

    DEzezaVid* calendar = m_page->GetCalendar();
    calendar->ShowMonth(2002, 7);
    const wxRect day = calendar->GetDayRect(20);
    ASSERT_FALSE(day.IsEmpty());
    ASSERT_TRUE(m_mouse.Click(calendar, day.GetPosition() + day.GetSize() / 2));

    // 20 July 2002 is the eleventh day of the sixth lunar month of the year of the horse.
    EXPECT_TRUE(WaitFor([&] { return LunarFirstLine() == "农历  马年 六月"; })) << LunarFirstLine();
    EXPECT_TRUE(WaitFor([&] { return !ShowsSameAs(CDateAndTime2::LUNAR_TEXT, before); }));
    EXPECT_EQ(m_page->GetShowYear(), 2002);
    EXPECT_EQ(m_page->GetShowMonth(), 6);
}

// The skin is fixed in pixels, so the text on the page is too: the labels, the lunar
// text and the calendar's names draw the same pixels whatever the desktop's text scale.
TEST_F(ClockPageTest, DrawsItsTextInTheSamePixelsAtAnyTextScale)
{
    const LocalTime now = MakeLocalTime(2026, 12, 13, 12, 0, 0); // a day with a festival line
    const PageRect areas[] = {CDateAndTime2::YEAR_LABEL, CDateAndTime2::MONTH_LABEL, CDateAndTime2::LUNAR_TEXT,
                              CDateAndTime2::CALENDAR};
    Open(now);
    std::vector<wxImage> atDefaultScale;
    for (const PageRect& area : areas)
        atDefaultScale.push_back(Shown(area));

    for (double factor : {1.25, 1.5})
    {
        SCOPED_TRACE(factor);
        const TextScale scale(factor);
        Open(now);
        for (size_t i = 0; i < std::size(areas); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_TRUE(WaitFor([&] { return ShowsSameAs(areas[i], atDefaultScale[i]); }));
        }
    }
}

TEST_F(ClockPageTest, RepaintsTheLunarTextOnlyWhenItChanges)
{
    Open(MakeLocalTime(2002, 6, 15, 12, 0, 0));
    m_page->GetSurface()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        if (m_page->GetSurface()->IsExposed(CDateAndTime2::LUNAR_TEXT.ToWx()))
            ++m_nTextPaints;
        event.Skip();
    });

    m_page->ComposeLunarText(2002, 6, 15);
    EXPECT_FALSE(WaitFor([&] { return m_nTextPaints > 0; }, 500)) << "the same text is not repainted";

    m_page->ComposeLunarText(2002, 6, 16);
    EXPECT_TRUE(WaitFor([&] { return m_nTextPaints > 0; }));
}

TEST_F(ClockPageTest, Command6025TogglesTheLunarDayNamesStartingWithOn)
{
    Open(MakeLocalTime(2002, 6, 10, 12, 0, 0));
    const wxImage namesShown = Shown(CDateAndTime2::CALENDAR);
    const auto toggle = [&] {
        wxCommandEvent command(wxEVT_BUTTON, CDateAndTime2::ID_CMD_TOGGLE);
        m_page->ProcessWindowEvent(command);
        FlushEvents();
    };

    toggle(); // sends "on": nothing changes
    EXPECT_FALSE(WaitFor([&] { return !ShowsSameAs(CDateAndTime2::CALENDAR, namesShown); }, 500));
    toggle(); // "off"
    EXPECT_TRUE(WaitFor([&] { return !ShowsSameAs(CDateAndTime2::CALENDAR, namesShown); }));
    toggle(); // "on" again
    EXPECT_TRUE(WaitFor([&] { return ShowsSameAs(CDateAndTime2::CALENDAR, namesShown); }));
}

// Each file of the clock page's skin, missing or no bitmap, makes its initialisation
// fail once, through the application's skin failure, before the page gets its title.
TEST_F(PageTest, ClockPageFailsOnceOnEachUnusableSkinFile)
{
    FakeClock clock(MakeLocalTime(2002, 6, 10, 12, 0, 0));
    SetCurrentClock(&clock);
    struct Case
    {
        const char* file;
        bool replaceWithText; // else removed
    };
    const Case cases[] = {
        {"page1.bmp", false},   {"num.bmp", false},      {"num.bmp", true},       {"cblank.bmp", false},
        {"cflower.bmp", false}, {"cflower2.bmp", false}, {"cflower3.bmp", true},  {"buok.bmp", false},
        {"bucancel.bmp", false}, {"buhome.bmp", false},  {"buhelp.bmp", false},   {"buclose.bmp", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.file << (c.replaceWithText ? " holds text" : " missing"));
        UseSkinWithout(c.file, c.replaceWithText ? "not a bitmap" : nullptr);
        ExpectSkinFailsOnce<CDateAndTime2>();
    }
    SetCurrentClock(nullptr);
}
