/*
 * Tests the DEzezaVid calendar on a live X display, with the clock fixed at 15 May 2024. Each test
 * writes four tagged cell bitmaps, loads them into a new control on PanelFrame's panel, counts
 * EVT_DEZEZAVID_SELECT events and shows the frame. Tests click cell centres with
 * wxUIActionSimulator, compare screen grabs with the tagged images at cells computed from the grid
 * constants, and read GetSelectedDate and GetDayRect. The tests expect CBLANK outside the month,
 * CFLOWER on ordinary days, CFLOWER2 on today and CFLOWER3 on a picked day.
 */
#include "controls/DEzezaVid.h"

#include "tests/controls/ControlFixtures.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <climits>

namespace
{
// The clock page's calendar control.
constexpr int CALENDAR_ID = 1028;
// Place within the panel and size given to the control; grabs and clicks are in its client
// coordinates.
const wxRect CALENDAR_RECT(21, 110, 318, 278);

// The month grid: a 26-pixel header, then 6 x 7 cells of 45 x 42 from x = 1.
constexpr int HEADER_HEIGHT = 26;
constexpr int GRID_LEFT = 1;
constexpr int CELL_WIDTH = 45;
constexpr int CELL_HEIGHT = 42;

wxRect CellRect(int row, int column)
{
    // Example: CellRect(2, 3) is (136, 110, 45, 42). Seven columns end at x = 316 within the width
    // of 318, and six rows end at y = 278, the full height.
    return wxRect(GRID_LEFT + column * CELL_WIDTH, HEADER_HEIGHT + row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
}

// Today for every test: Wednesday 15 May 2024, in the third row. 1 May is a Wednesday.
const LocalTime TODAY = MakeLocalTime(2024, 5, 15, 10, 30, 0);
// The grid starts on Sunday, so 1 May is at index 3 and 15 May at index 17: row 2, column 3.
constexpr int TODAY_ROW = 2;
constexpr int TODAY_COLUMN = 3;

// Red tags of the four cell images.
enum Cell
{
    CBLANK,
    CFLOWER,
    CFLOWER2,
    CFLOWER3,
};
// Both arrays are indexed by Cell. The tags are distinct, so the four images differ in red
// everywhere.
constexpr const char* CELL_FILES[] = {"cblank.bmp", "cflower.bmp", "cflower2.bmp", "cflower3.bmp"};
constexpr unsigned char CELL_TAGS[] = {50, 60, 70, 80};

// Text stays clear of this many pixel columns at each side of a cell.
constexpr int TEXT_FREE_EDGE = 8;

class DEzezaVidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the control exists, so its today is the fake date; TearDown removes it
        // again.
        SetCurrentClock(&m_clock);
        // The files must be on disk before SetCellBitmaps reads them.
        for (Cell cell : {CBLANK, CFLOWER, CFLOWER2, CFLOWER3})
            WriteBmp(CellImage(cell), CellFile(cell));
        // The panel owns the control, which is destroyed with the frame.
        m_calendar = new DEzezaVid(m_frame.panel(), CALENDAR_ID, CALENDAR_RECT);
        ASSERT_TRUE(m_calendar->SetCellBitmaps(CellFile(CBLANK), CellFile(CFLOWER), CellFile(CFLOWER2),
                                               CellFile(CFLOWER3), nullptr));
        // Bound on the panel and filtered by CALENDAR_ID, so only events reaching the parent are
        // counted.
        m_frame.panel()->Bind(EVT_DEZEZAVID_SELECT, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), m_calendar);
            ++m_picks;
        }, CALENDAR_ID);
        m_frame.Show();
    }

    void TearDown() override { SetCurrentClock(nullptr); }

    // All four cell files sit in one non-ASCII subfolder of the temp folder, named by CELL_FILES.
    std::string CellFile(Cell cell) const { return m_folder.PathOf(std::string("飘雪之冬/") + CELL_FILES[cell]); }
    static wxImage CellImage(Cell cell) { return TaggedImage(CELL_WIDTH, CELL_HEIGHT, CELL_TAGS[cell]); }

    void Click(const wxPoint& point)
    {
        // The simulator moves the real pointer, so the client point is converted to screen
        // coordinates.
        m_mouse.MouseMove(m_calendar->ClientToScreen(point));
        m_mouse.MouseClick();
    }
    // (22, 21) is half of 45 x 42, the cell's centre.
    void ClickCell(int row, int column) { Click(CellRect(row, column).GetPosition() + wxPoint(22, 21)); }

    // Clicks a cell and waits for the pick it sends.
    void Pick(int row, int column)
    {
        // Waits for the count to rise past its value before the click, so earlier events cannot
        // satisfy it.
        const int before = m_picks;
        ClickCell(row, column);
        ASSERT_TRUE(WaitFor([&] { return m_picks > before; }));
    }

    // Whether the cell shows the image beside its day number and lunar name.
    bool CellShows(const wxImage& grabbed, int row, int column, Cell cell) const
    {
        const wxRect rect = CellRect(row, column);
        const wxImage image = CellImage(cell);
        // Checks only the 8-pixel strips at x = 0 and x = 37, because the day number and lunar
        // name change the middle.
        for (int x : {0, CELL_WIDTH - TEXT_FREE_EDGE})
        {
            const wxRect strip(x, 0, TEXT_FREE_EDGE, CELL_HEIGHT);
            if (!AreaShows(grabbed, wxRect(rect.GetPosition() + strip.GetPosition(), strip.GetSize()),
                           image.GetSubImage(strip)))
                return false;
        }
        return true;
    }
    bool WaitForCell(int row, int column, Cell cell) const
    {
        // Grabs again on every poll until the paint shows the image.
        return WaitFor([&] { return CellShows(GrabClient(m_calendar), row, column, cell); });
    }

    // Whether the lower half of a cell, where the lunar name goes, is the bare image.
    bool LowerHalfBare(int row, int column, Cell cell) const
    {
        // Rows 21 to 41 of the cell, 21 pixels high.
        const wxRect half(0, CELL_HEIGHT / 2, CELL_WIDTH, CELL_HEIGHT - CELL_HEIGHT / 2);
        const wxRect rect = CellRect(row, column);
        return AreaShows(GrabClient(m_calendar), wxRect(rect.GetPosition() + half.GetPosition(), half.GetSize()),
                         CellImage(cell).GetSubImage(half));
    }

    // Members are destroyed in reverse order, so the frame and control go before the temp folder
    // holding their bitmaps.
    FakeClock m_clock{TODAY};
    TempFolder m_folder;
    PanelFrame m_frame;
    DEzezaVid* m_calendar = nullptr;
    int m_picks = 0;
    wxUIActionSimulator m_mouse;
};

TEST_F(DEzezaVidTest, SetCellBitmapsRefusesAFileThatIsNoBitmap)
{
    // Registers the PNG handler so a real picture can be saved as PNG under a .bmp name.
    wxImage::AddHandler(new wxPNGHandler);
    const std::string missing = m_folder.PathOf("飘雪之冬/missing.bmp");
    const std::string text = m_folder.Write("飘雪之冬/text.bmp", "BM but no picture");
    const std::string png = m_folder.PathOf("飘雪之冬/picture.bmp");
    ASSERT_TRUE(CellImage(CFLOWER).SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG));

    struct Row
    {
        const char* what;
        Cell replaced;
        std::string file;
    };
    const Row rows[] = {
        {"cblank missing", CBLANK, missing},
        {"cflower3 missing", CFLOWER3, missing},
        {"cflower a text file", CFLOWER, text},
        {"cflower2 a PNG picture", CFLOWER2, png},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row starts from the four valid files and replaces only one, so each refusal comes
        // from that file alone.
        std::string files[] = {CellFile(CBLANK), CellFile(CFLOWER), CellFile(CFLOWER2), CellFile(CFLOWER3)};
        files[row.replaced] = row.file;
        EXPECT_FALSE(m_calendar->SetCellBitmaps(files[0], files[1], files[2], files[3], nullptr));
    }
}

TEST_F(DEzezaVidTest, TodaysMonthWithTodayMarked)
{
    // Waits for the first paint with today's mark before checking other cells in the same grab.
    ASSERT_TRUE(WaitForCell(TODAY_ROW, TODAY_COLUMN, CFLOWER2));
    const wxImage grabbed = GrabClient(m_calendar);
    EXPECT_TRUE(CellShows(grabbed, 2, 4, CFLOWER)) << "16 May";
    // Row 0 holds three April days before index 3, and 31 May is at index 33 (row 4, column 5), so
    // column 6 of row 4 is in June.
    EXPECT_TRUE(CellShows(grabbed, 0, 0, CBLANK)) << "the Sunday before 1 May";
    EXPECT_TRUE(CellShows(grabbed, 4, 6, CBLANK)) << "the Saturday after 31 May";
    const wxImage blank = CellImage(CBLANK);
    EXPECT_EQ(grabbed.GetRed(0, 0), blank.GetRed(0, 0)) << "the area takes the colour of cblank's corner";
    EXPECT_EQ(grabbed.GetGreen(0, 0), blank.GetGreen(0, 0));
    EXPECT_EQ(grabbed.GetBlue(0, 0), blank.GetBlue(0, 0));
    EXPECT_EQ(m_calendar->GetSelectedDate(), wxDateTime(15, wxDateTime::May, 2024)) << "today is picked at the start";

    // 1 May at index 3 plus 19 days gives index 22: row 3, column 1.
    Pick(3, 1); // 20 May
    EXPECT_TRUE(WaitForCell(3, 1, CFLOWER3)) << "the picked day";
    EXPECT_TRUE(CellShows(GrabClient(m_calendar), TODAY_ROW, TODAY_COLUMN, CFLOWER2)) << "today keeps its mark";

    Pick(TODAY_ROW, TODAY_COLUMN);
    // Picking today moves the selection off 20 May, while today's cell keeps CFLOWER2.
    EXPECT_TRUE(WaitForCell(3, 1, CFLOWER)) << "20 May is an ordinary day again";
    EXPECT_TRUE(CellShows(GrabClient(m_calendar), TODAY_ROW, TODAY_COLUMN, CFLOWER2)) << "today picked is still today";
}

TEST_F(DEzezaVidTest, ClickOnADayPicksItAndTellsTheParent)
{
    Pick(3, 1);
    EXPECT_EQ(m_picks, 1);
    EXPECT_EQ(m_calendar->GetSelectedDate(), wxDateTime(20, wxDateTime::May, 2024));
}

TEST_F(DEzezaVidTest, ClickBesideTheDaysPicksNothing)
{
    ClickCell(0, 0);          // Sunday before the 1st
    ClickCell(4, 6);          // Saturday after the 31st
    Click(wxPoint(100, 10));  // header row
    Click(wxPoint(0, 100));   // left of the grid
    // Index 28, row 4, column 0; only this click should raise the count to one.
    Pick(4, 0);               // Sunday 26 May: its pick comes after anything the others sent
    FlushEvents();
    EXPECT_EQ(m_picks, 1);
    EXPECT_EQ(m_calendar->GetSelectedDate(), wxDateTime(26, wxDateTime::May, 2024));
}

TEST_F(DEzezaVidTest, ShownMonthIsTheMonthOfTheClickedDay)
{
    struct Row
    {
        const char* what;
        int32_t year;
        int16_t month;
        int day, row, column; // from a printed calendar
    };
    const Row rows[] = {
        {"year before the lunar tables", 1899, 12, 31, 5, 0},
        {"first day of the Gregorian reform", 1582, 10, 15, 2, 5},
        {"leap day of a 400th year", 2000, 2, 29, 4, 2},
        {"first day of year 1", 1, 1, 1, 0, 1},
        {"after the lunar tables", 2101, 2, 1, 0, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_calendar->ShowMonth(row.year, row.month);
        // Each expected cell is taken from a printed calendar, independent of the control.
        EXPECT_EQ(m_calendar->GetDayRect(row.day), CellRect(row.row, row.column));
        Pick(row.row, row.column);
        const wxDateTime date = m_calendar->GetSelectedDate();
        EXPECT_EQ(date.GetYear(), row.year);
        // wxDateTime numbers months from 0.
        EXPECT_EQ(date.GetMonth(), row.month - 1);
        EXPECT_EQ(date.GetDay(), row.day);
    }

    m_calendar->ShowMonth(2024, 5);
    for (int16_t month : {0, 13, -1})
        m_calendar->ShowMonth(2025, month);
    // 31 May 2024 is at index 33: row 4, column 5.
    EXPECT_EQ(m_calendar->GetDayRect(31), CellRect(4, 5)) << "a month outside 1..12 leaves May 2024 shown";
}

TEST_F(DEzezaVidTest, AnyYearShowsAndPicks)
{
    struct Row
    {
        int32_t year;
        int16_t month;
        bool dateTimeHoldsIt;
    };
    // The rows test both extremes of int32_t and pairs of years on either side of what wxDateTime
    // can hold. The control must show and pick a day in every row, and the selected date is
    // invalid only beyond that range.
    const Row rows[] = {
        {INT32_MAX, 12, false},
        {INT32_MIN, 1, false},
        {200000000, 6, true},
        {200000001, 6, false},
        {-4712, 1, true},
        {-4713, 12, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.year);
        m_calendar->ShowMonth(row.year, row.month);
        // Index 17 minus the first day's offset (0 to 6) gives day 12 to 18, which every month
        // has.
        Pick(2, 3); // a day in every month
        EXPECT_TRUE(WaitForCell(2, 3, CFLOWER3));
        const wxDateTime date = m_calendar->GetSelectedDate();
        // ASSERT stops the row before an invalid date's year and month are read.
        ASSERT_EQ(date.IsValid(), row.dateTimeHoldsIt);
        if (date.IsValid())
        {
            EXPECT_EQ(date.GetYear(), row.year);
            EXPECT_EQ(date.GetMonth(), row.month - 1);
        }
    }
}

TEST_F(DEzezaVidTest, DisplayFlagShowsAndHidesTheLunarNames)
{
    // 16 May 2024 is the ninth day of the fourth lunar month.
    ASSERT_TRUE(WaitFor([&] { return CellShows(GrabClient(m_calendar), 2, 4, CFLOWER) && !LowerHalfBare(2, 4, CFLOWER); }))
        << "a lunar name under the day at the start";

    m_calendar->SetDisplayFlag(false);
    // With the flag off, the lower half returns to the bare image.
    EXPECT_TRUE(WaitFor([&] { return LowerHalfBare(2, 4, CFLOWER); }));

    m_calendar->SetDisplayFlag(true);
    EXPECT_TRUE(WaitFor([&] { return !LowerHalfBare(2, 4, CFLOWER); }));

    m_calendar->ShowMonth(1899, 12); // before the lunar tables: 13 December in that cell
    EXPECT_TRUE(WaitFor([&] { return LowerHalfBare(2, 4, CFLOWER); })) << "no lunar name outside the tables";

    // The tables end on Friday 28 January 2101, lunar 2100-12-29; the 29th is past them.
    m_calendar->ShowMonth(2101, 1);
    EXPECT_TRUE(WaitFor([&] { return !LowerHalfBare(4, 5, CFLOWER); })) << "a lunar name under 28 January 2101";
    EXPECT_TRUE(LowerHalfBare(4, 6, CFLOWER)) << "none under 29 January 2101";
}
} // namespace
