#include "controls/MonthCalendarCtrl.h"

#include "tests/support/FakeClock.h"
#include "platform/Gbk.h"
#include "tests/controls/ControlFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace
{
const wxPoint CALENDAR_PLACE(21, 110);
const wxSize CALENDAR_SIZE(318, 278);
constexpr int CELL_WIDTH = MonthCalendarCtrl::CELL_WIDTH;
constexpr int CELL_HEIGHT = MonthCalendarCtrl::CELL_HEIGHT;

// Text stays clear of this many pixel columns at the left of a cell.
constexpr int TEXT_FREE_EDGE = 8;
// A mark stays inside this square at the top right corner of its cell.
constexpr int MARK_CORNER = 14;
// What a mark needs to read: contrast between its characters and their background,
// as the web's accessibility guidelines ask of small text.
constexpr double LEGIBLE_CONTRAST = 4.5;

// Today lies outside February 2026, so that every day of it shows the ordinary day image.
const LocalTime TODAY = MakeLocalTime(2026, 3, 10, 9, 0, 0);

constexpr int SHOWN_YEAR = 2026;
constexpr int SHOWN_MONTH = 2; // 1 February 2026 is a Sunday: day d is in cell d - 1
constexpr int DAYS = 28;

using Rgb = std::tuple<int, int, int>;

Rgb PixelAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// Relative luminance and contrast ratio of two colours, as the accessibility guidelines
// define them.
double Luminance(const Rgb& rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(std::get<0>(rgb)) + 0.7152 * channel(std::get<1>(rgb)) + 0.0722 * channel(std::get<2>(rgb));
}

double Contrast(const Rgb& a, const Rgb& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class MonthCalendarCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentClock(&m_clock);
        WriteBmp(TaggedImage(CELL_WIDTH, CELL_HEIGHT, 50), m_folder.PathOf("cblank.bmp"));
        WriteBmp(m_day, m_folder.PathOf("cflower.bmp"));
        WriteBmp(TaggedImage(CELL_WIDTH, CELL_HEIGHT, 70), m_folder.PathOf("cflower2.bmp"));
        WriteBmp(TaggedImage(CELL_WIDTH, CELL_HEIGHT, 80), m_folder.PathOf("cflower3.bmp"));
        m_calendar = new MonthCalendarCtrl(m_frame.panel(), wxID_ANY, CALENDAR_PLACE, CALENDAR_SIZE);
        ASSERT_TRUE(m_calendar->SetCellImages(m_folder.PathOf("cblank.bmp"), m_folder.PathOf("cflower.bmp"), m_folder.PathOf("cflower2.bmp"),
                                              m_folder.PathOf("cflower3.bmp")));
        m_calendar->SetHolidaySchedule(m_noHolidays);
        m_calendar->ShowMonth(SHOWN_YEAR, SHOWN_MONTH);
        m_frame.Show();
    }

    void TearDown() override { SetCurrentClock(nullptr); }

    // The cell of a day, in the calendar's client pixels.
    wxRect Cell(int day) const { return m_calendar->GetDayRect(day); }
    static wxRect Corner(const wxRect& cell)
    {
        return wxRect(cell.GetRight() + 1 - MARK_CORNER, cell.GetTop(), MARK_CORNER, MARK_CORNER);
    }

    // Whether an area of two grabs is the same.
    static bool SameArea(const wxImage& a, const wxImage& b, const wxRect& area)
    {
        return AreaShows(a, area, b.GetSubImage(area));
    }
    // Whether a cell's pixels, outside its corner, are the same in two grabs.
    static bool SameOutsideCorner(const wxImage& a, const wxImage& b, const wxRect& cell)
    {
        const wxRect left(cell.GetLeftTop(), wxSize(CELL_WIDTH - MARK_CORNER, CELL_HEIGHT));
        const wxRect below(cell.GetLeft() + CELL_WIDTH - MARK_CORNER, cell.GetTop() + MARK_CORNER, MARK_CORNER,
                           CELL_HEIGHT - MARK_CORNER);
        return SameArea(a, b, left) && SameArea(a, b, below);
    }

    // The most frequent colour of a corner, the badge, and its contrast with the lightest
    // pixel there, the characters' strokes.
    static double MarkContrast(const wxImage& grabbed, const wxRect& corner)
    {
        std::map<Rgb, int> counts;
        for (int y = corner.GetTop(); y <= corner.GetBottom(); ++y)
            for (int x = corner.GetLeft(); x <= corner.GetRight(); ++x)
                ++counts[PixelAt(grabbed, x, y)];
        const Rgb badge =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        double best = 1;
        for (const auto& [colour, count] : counts)
            best = std::max(best, Contrast(badge, colour));
        return best;
    }

    FakeClock m_clock{TODAY};
    TempFolder m_folder;
    PanelFrame m_frame;
    const wxImage m_day = TaggedImage(CELL_WIDTH, CELL_HEIGHT, 60);
    const HolidaySchedule m_noHolidays;
    MonthCalendarCtrl* m_calendar = nullptr;
};

TEST_F(MonthCalendarCtrlTest, MarksTheHolidaysOfTheScheduleInTheirCorners)
{
    HolidaySchedule february;
    february.AddLine(Gbk::Literal("2026-02-14 2026-02-14 班 春节"));
    february.AddLine(Gbk::Literal("2026-02-15 2026-02-23 休 春节"));
    const wxRect corner15 = Corner(Cell(15));

    // The same month without marks, once painted: the text of the cells leaves the
    // corners bare.
    wxImage bare;
    ASSERT_TRUE(WaitFor([&] {
        bare = GrabClient(m_calendar);
        const wxRect leftEdge(Cell(15).GetLeftTop(), wxSize(TEXT_FREE_EDGE, CELL_HEIGHT));
        return AreaShows(bare, leftEdge, m_day.GetSubImage(wxRect(0, 0, TEXT_FREE_EDGE, CELL_HEIGHT))) &&
               !AreaShows(bare, Cell(15), m_day);
    }));
    const wxImage dayCorner = m_day.GetSubImage(wxRect(CELL_WIDTH - MARK_CORNER, 0, MARK_CORNER, MARK_CORNER));
    for (int day = 1; day <= DAYS; ++day)
        EXPECT_TRUE(AreaShows(bare, Corner(Cell(day)), dayCorner)) << "nothing in the corner of day " << day;

    m_calendar->SetHolidaySchedule(february);
    wxImage marked;
    ASSERT_TRUE(WaitFor([&] {
        marked = GrabClient(m_calendar);
        return !SameArea(marked, bare, corner15);
    }));

    for (int day = 1; day <= DAYS; ++day)
    {
        SCOPED_TRACE(day);
        const wxRect cell = Cell(day);
        const bool hasMark = day >= 14 && day <= 23;
        EXPECT_TRUE(SameOutsideCorner(marked, bare, cell)) << "day number and lunar name as they were";
        EXPECT_EQ(SameArea(marked, bare, Corner(cell)), !hasMark);
        if (hasMark)
        {
            EXPECT_GE(MarkContrast(marked, Corner(cell)), LEGIBLE_CONTRAST);
        }
    }

    // Every 休 looks the same, and 班 looks otherwise.
    const wxImage dayOff = marked.GetSubImage(corner15);
    for (int day = 16; day <= 23; ++day)
        EXPECT_TRUE(AreaShows(marked, Corner(Cell(day)), dayOff)) << "休 on day " << day;
    EXPECT_FALSE(AreaShows(marked, Corner(Cell(14)), dayOff)) << "班 on the 14th";
}
} // namespace
