#include "controls/DEzezaVid.h"

#include "tests/controls/ControlFixtures.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <climits>

namespace
{
// The clock page's calendar control.
constexpr int CALENDAR_ID = 1028;
const wxRect CALENDAR_RECT(21, 110, 318, 278);

// The month grid: a 26-pixel header, then 6 x 7 cells of 45 x 42 from x = 1.
constexpr int HEADER_HEIGHT = 26;
constexpr int GRID_LEFT = 1;
constexpr int CELL_WIDTH = 45;
constexpr int CELL_HEIGHT = 42;

wxRect CellRect(int row, int column)
{
    return wxRect(GRID_LEFT + column * CELL_WIDTH, HEADER_HEIGHT + row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
}

// Red tags of the four cell images.
constexpr unsigned char BLANK_TAG = 50;
constexpr unsigned char FLOWER_TAG = 60;
constexpr unsigned char FLOWER2_TAG = 70;
constexpr unsigned char FLOWER3_TAG = 80;

// Text stays clear of this many pixel columns at each side of a cell.
constexpr int TEXT_FREE_EDGE = 8;

class DEzezaVidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            WriteBmp(TaggedImage(CELL_WIDTH, CELL_HEIGHT, TAGS[i]), CellFile(i));
        m_calendar = new DEzezaVid(m_frame.panel(), CALENDAR_ID, CALENDAR_RECT);
        ASSERT_TRUE(m_calendar->SetCellBitmaps(CellFile(0), CellFile(1), CellFile(2), CellFile(3), nullptr));
        m_frame.panel()->Bind(EVT_DEZEZAVID_SELECT, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), m_calendar);
            ++m_picks;
        }, CALENDAR_ID);
        m_frame.Show();
    }

    std::string CellFile(int i) const { return m_folder.File(std::string("飘雪之冬/") + NAMES[i]); }

    void Click(const wxPoint& point)
    {
        m_mouse.MouseMove(m_calendar->ClientToScreen(point));
        m_mouse.MouseClick();
    }
    void ClickCell(int row, int column) { Click(CellRect(row, column).GetPosition() + wxPoint(22, 21)); }

    // Waits until the cell shows the cell image with this tag, beside its text.
    bool WaitForCellImage(const wxRect& cell, unsigned char tag)
    {
        const wxImage image = TaggedImage(CELL_WIDTH, CELL_HEIGHT, tag);
        const wxRect left(0, 0, TEXT_FREE_EDGE, CELL_HEIGHT);
        const wxRect right(CELL_WIDTH - TEXT_FREE_EDGE, 0, TEXT_FREE_EDGE, CELL_HEIGHT);
        return WaitFor([&] {
            const wxImage grabbed = GrabClient(m_calendar);
            return AreaShows(grabbed, wxRect(cell.GetPosition() + left.GetPosition(), left.GetSize()),
                             image.GetSubImage(left)) &&
                   AreaShows(grabbed, wxRect(cell.GetPosition() + right.GetPosition(), right.GetSize()),
                             image.GetSubImage(right));
        });
    }

    static constexpr const char* NAMES[4] = {"cblank.bmp", "cflower.bmp", "cflower2.bmp", "cflower3.bmp"};
    static constexpr unsigned char TAGS[4] = {BLANK_TAG, FLOWER_TAG, FLOWER2_TAG, FLOWER3_TAG};

    TempFolder m_folder;
    PanelFrame m_frame;
    DEzezaVid* m_calendar = nullptr;
    int m_picks = 0;
    wxUIActionSimulator m_mouse;
};

TEST_F(DEzezaVidTest, SetCellBitmapsRefusesAFileThatIsNoBitmap)
{
    wxImage::AddHandler(new wxPNGHandler);
    const std::string missing = m_folder.File("飘雪之冬/missing.bmp");
    const std::string text = m_folder.File("飘雪之冬/text.bmp");
    const std::string png = m_folder.File("飘雪之冬/picture.bmp");
    WriteText("BM but no picture", text);
    ASSERT_TRUE(TaggedImage(CELL_WIDTH, CELL_HEIGHT, 1).SaveFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG));

    struct Row
    {
        const char* what;
        int index; // which of the four files is replaced
        std::string file;
    };
    const Row rows[] = {
        {"cblank missing", 0, missing},
        {"cflower3 missing", 3, missing},
        {"cflower a text file", 1, text},
        {"cflower2 a PNG picture", 2, png},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string files[4] = {CellFile(0), CellFile(1), CellFile(2), CellFile(3)};
        files[row.index] = row.file;
        EXPECT_FALSE(m_calendar->SetCellBitmaps(files[0], files[1], files[2], files[3], nullptr));
    }
}

TEST_F(DEzezaVidTest, ClickOnADayPicksItAndTellsTheParent)
{
    m_calendar->ShowMonth(2024, 5);
    ClickCell(2, 3); // Wednesday, 15 May 2024
    ASSERT_TRUE(WaitFor([&] { return m_picks == 1; }));
    EXPECT_EQ(m_calendar->GetSelectedDate(), wxDateTime(15, wxDateTime::May, 2024));
    EXPECT_TRUE(WaitForCellImage(CellRect(2, 3), FLOWER3_TAG)) << "the selected day has its own image";
}

TEST_F(DEzezaVidTest, ClickBesideTheDaysPicksNothing)
{
    m_calendar->ShowMonth(2024, 5); // 1 May 2024 is a Wednesday, 31 May a Friday
    Click(CellRect(0, 0).GetPosition() + wxPoint(22, 21)); // Sunday before the 1st
    Click(CellRect(4, 6).GetPosition() + wxPoint(22, 21)); // Saturday after the 31st
    Click(wxPoint(100, 10));                               // header row
    Click(wxPoint(0, 100));                                // left of the grid
    EXPECT_TRUE(WaitForCellImage(CellRect(0, 0), BLANK_TAG));

    ClickCell(3, 1); // Monday, 20 May: its pick comes after anything the others sent
    ASSERT_TRUE(WaitFor([&] { return m_picks >= 1; }));
    FlushEvents();
    EXPECT_EQ(m_picks, 1);
    EXPECT_EQ(m_calendar->GetSelectedDate(), wxDateTime(20, wxDateTime::May, 2024));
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
        {"after the lunar tables", 2050, 1, 1, 0, 6},
    };
    int picks = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_calendar->ShowMonth(row.year, row.month);
        EXPECT_EQ(m_calendar->GetDayRect(row.day), CellRect(row.row, row.column));
        ClickCell(row.row, row.column);
        ASSERT_TRUE(WaitFor([&] { return m_picks == picks + 1; }));
        picks = m_picks;
        const wxDateTime date = m_calendar->GetSelectedDate();
        EXPECT_EQ(date.GetYear(), row.year);
        EXPECT_EQ(date.GetMonth(), row.month - 1);
        EXPECT_EQ(date.GetDay(), row.day);
    }
}

TEST_F(DEzezaVidTest, AnyYearShowsAndPicks)
{
    struct Row
    {
        int32_t year;
        int16_t month;
        bool dateTimeHoldsIt;
    };
    const Row rows[] = {
        {INT32_MAX, 12, false},
        {INT32_MIN, 1, false},
        {200000000, 6, true},
        {200000001, 6, false},
        {-4712, 1, true},
        {-4713, 12, false},
    };
    int picks = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.year);
        m_calendar->ShowMonth(row.year, row.month);
        ClickCell(2, 3); // a day in every month
        ASSERT_TRUE(WaitFor([&] { return m_picks == picks + 1; }));
        picks = m_picks;
        EXPECT_TRUE(WaitForCellImage(CellRect(2, 3), FLOWER3_TAG));
        const wxDateTime date = m_calendar->GetSelectedDate();
        ASSERT_EQ(date.IsValid(), row.dateTimeHoldsIt);
        if (date.IsValid())
        {
            EXPECT_EQ(date.GetYear(), row.year);
            EXPECT_EQ(date.GetMonth(), row.month - 1);
        }
    }
}
} // namespace
