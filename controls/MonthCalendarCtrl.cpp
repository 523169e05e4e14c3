#include "controls/MonthCalendarCtrl.h"

#include "controls/BmpFile.h"
#include "controls/SkinFonts.h"
#include "controls/WxGbk.h"
#include "calendar/CLunarDay.h"
#include "platform/Clock.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <array>

wxDEFINE_EVENT(EVT_MONTH_CALENDAR_SELECT, wxCommandEvent);

namespace
{
// Weekday names of the header row, Sunday first.
const char* const WEEKDAY_NAMES[MonthCalendarCtrl::COLUMNS] = {"日", "一", "二", "三", "四", "五", "六"};

// Text sizes in pixels.
constexpr int HEADER_TEXT_PIXELS = 13;
constexpr int DAY_TEXT_PIXELS = 15;
constexpr int LUNAR_TEXT_PIXELS = 11;

// Dark text on the skin's light cells.
const wxColour TEXT_COLOUR(40, 40, 40);

// The 休 and 班 marks: white characters on a badge of their own colour in the cell's top
// right corner, beside the day number and above the lunar name, so that they read the
// same on any skin's cells.
constexpr int HOLIDAY_MARK_PIXELS = 11;
constexpr int HOLIDAY_BADGE_SIZE = 13;
constexpr int HOLIDAY_BADGE_MARGIN = 1; // from the cell's top and right edges
constexpr double HOLIDAY_BADGE_RADIUS = 2;
const wxColour HOLIDAY_MARK_TEXT_COLOUR(255, 255, 255);
const wxColour DAY_OFF_BADGE_COLOUR(200, 40, 40);  // 休: red, as on printed calendars
const wxColour WORK_DAY_BADGE_COLOUR(70, 90, 110); // 班: slate

// How often the calendar looks whether today has moved on.
constexpr int DATE_WATCH_MS = 60 * 1000;

// The lunar day's name ("初一" .. "卅十") under a day; empty where the lunar tables end.
wxString LunarDayName(const GregorianDate& date)
{
    const CLunarDay lunar(date);
    return WxGbk::ToWx(lunar.m_strLunarDay).value_or(wxString());
}

// A cell image: the file's top-left corner, at most one cell large.
bool LoadCellImage(const std::string& path, wxImage& image)
{
    image = LoadBmpFile(path);
    if (!image.IsOk())
        return false;
    if (image.GetWidth() > MonthCalendarCtrl::CELL_WIDTH || image.GetHeight() > MonthCalendarCtrl::CELL_HEIGHT)
        image = image.GetSubImage(wxRect(0, 0, std::min(image.GetWidth(), MonthCalendarCtrl::CELL_WIDTH),
                                         std::min(image.GetHeight(), MonthCalendarCtrl::CELL_HEIGHT)));
    return true;
}
} // namespace

MonthCalendarCtrl::MonthCalendarCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_background(GetBackgroundColour()),
      m_fontHeader(SkinFonts::Font(SkinFonts::HEI, HEADER_TEXT_PIXELS)),
      m_fontDay(SkinFonts::Font(SkinFonts::HEI, DAY_TEXT_PIXELS)),
      m_fontLunar(SkinFonts::Font(SkinFonts::SONG, LUNAR_TEXT_PIXELS)),
      m_fontHolidayMark(SkinFonts::Font(SkinFonts::HEI, HOLIDAY_MARK_PIXELS)),
      m_dateWatch(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    m_selected = CurrentClock().Now().Date();
    ShowMonth(m_selected.year, m_selected.month);

    Bind(wxEVT_PAINT, &MonthCalendarCtrl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &MonthCalendarCtrl::OnLeftDown, this);
    // GTK turns the second press of a double click into this event alone.
    Bind(wxEVT_LEFT_DCLICK, &MonthCalendarCtrl::OnLeftDown, this);
    Bind(wxEVT_TIMER, &MonthCalendarCtrl::OnDateWatch, this);
    m_dateWatch.Start(DATE_WATCH_MS);
}

bool MonthCalendarCtrl::SetCellImages(const std::string& blank, const std::string& day, const std::string& today,
                                      const std::string& selected)
{
    const std::array<const std::string*, 4> paths = {&blank, &day, &today, &selected};
    std::array<wxImage, 4> images;
    for (size_t i = 0; i < paths.size(); ++i)
        if (!LoadCellImage(*paths[i], images[i]))
            return false;

    m_bmpBlank = wxBitmap(images[0]);
    m_bmpDay = wxBitmap(images[1]);
    m_bmpToday = wxBitmap(images[2]);
    m_bmpSelected = wxBitmap(images[3]);
    // The blank cell's corner colour fills everything the cells do not cover.
    m_background = wxColour(images[0].GetRed(0, 0), images[0].GetGreen(0, 0), images[0].GetBlue(0, 0));
    Refresh();
    return true;
}

void MonthCalendarCtrl::ShowMonth(int32_t year, int month)
{
    if (month < 1 || month > 12)
        return;
    m_nShowYear = year;
    m_nShowMonth = month;
    m_nFirstCell = GregorianDate{year, month, 1}.Weekday();
    m_nDaysInMonth = GregorianDate::DaysInMonth(year, month);
    for (int day = 1; day <= m_nDaysInMonth; ++day)
        m_lunarNames[day - 1] = LunarDayName({year, month, day});
    FindHolidayMarks();
    Refresh();
}

void MonthCalendarCtrl::ShowLunarNames(bool show)
{
    m_bShowLunarNames = show;
    Refresh();
}

void MonthCalendarCtrl::SetHolidaySchedule(const HolidaySchedule& schedule)
{
    m_holidays = &schedule;
    FindHolidayMarks();
    Refresh();
}

wxRect MonthCalendarCtrl::GetDayRect(int day) const
{
    if (day < 1 || day > m_nDaysInMonth)
        return wxRect();
    return CellRect(m_nFirstCell + day - 1);
}

void MonthCalendarCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    m_paintedToday = CurrentClock().Now().Date();

    dc.SetBackground(wxBrush(m_background));
    dc.Clear();
    dc.SetTextForeground(TEXT_COLOUR);
    DrawHeader(dc);
    for (int cell = 0; cell < CELLS; ++cell)
        DrawCell(dc, cell, m_paintedToday);
}

void MonthCalendarCtrl::OnLeftDown(wxMouseEvent& event)
{
    const int cell = CellAt(event.GetPosition());
    const int day = cell < 0 ? 0 : DayOfCell(cell);
    if (day == 0)
        return;

    m_selected = {m_nShowYear, m_nShowMonth, day};
    Refresh();

    wxCommandEvent select(EVT_MONTH_CALENDAR_SELECT, GetId());
    select.SetEventObject(this);
    ProcessWindowEvent(select);
}

void MonthCalendarCtrl::OnDateWatch(wxTimerEvent&)
{
    FollowToday();
}

void MonthCalendarCtrl::Select(const GregorianDate& date)
{
    m_selected = date;
    Refresh();
}

void MonthCalendarCtrl::FollowToday()
{
    if (CurrentClock().Now().Date() != m_paintedToday)
        Refresh();
}

void MonthCalendarCtrl::DrawHeader(wxDC& dc) const
{
    dc.SetFont(m_fontHeader);
    for (int column = 0; column < COLUMNS; ++column)
    {
        const wxRect rect(GRID_LEFT + column * CELL_WIDTH, 0, CELL_WIDTH, HEADER_HEIGHT);
        dc.DrawLabel(wxString::FromUTF8(WEEKDAY_NAMES[column]), rect, wxALIGN_CENTRE);
    }
}

void MonthCalendarCtrl::DrawCell(wxDC& dc, int cell, const GregorianDate& today) const
{
    const wxRect rect = CellRect(cell);
    const int day = DayOfCell(cell);
    const wxBitmap& image = CellImage(day, today);
    if (image.IsOk())
        dc.DrawBitmap(image, rect.GetPosition());
    if (day == 0)
        return;

    DrawHolidayMark(dc, rect, m_holidayMarks[day - 1]);

    wxRect upper = rect;
    upper.SetHeight(CELL_HEIGHT / 2);
    dc.SetFont(m_fontDay);
    dc.DrawLabel(wxString::Format("%d", day), upper, wxALIGN_CENTRE);

    if (m_bShowLunarNames)
    {
        wxRect lower = upper;
        lower.Offset(0, CELL_HEIGHT / 2);
        dc.SetFont(m_fontLunar);
        dc.DrawLabel(m_lunarNames[day - 1], lower, wxALIGN_CENTRE);
    }
}

const wxBitmap& MonthCalendarCtrl::CellImage(int day, const GregorianDate& today) const
{
    if (day == 0)
        return m_bmpBlank;
    // Today keeps its mark when it is also the selected day (as it is at the start).
    const GregorianDate date{m_nShowYear, m_nShowMonth, day};
    if (date == today)
        return m_bmpToday;
    if (date == m_selected)
        return m_bmpSelected;
    return m_bmpDay;
}

void MonthCalendarCtrl::FindHolidayMarks()
{
    // The process-wide schedule is asked at every month shown: while its file is missing
    // it is looked for again.
    const HolidaySchedule& holidays = m_holidays != nullptr ? *m_holidays : LoadHolidaySchedule();
    for (int day = 1; day <= m_nDaysInMonth; ++day)
        m_holidayMarks[day - 1] = holidays.DayOf({m_nShowYear, m_nShowMonth, day}).mark;
}

void MonthCalendarCtrl::DrawHolidayMark(wxDC& dc, const wxRect& cell, HolidayMark mark) const
{
    if (mark == HolidayMark::None)
        return;
    const wxPoint corner(cell.GetRight() + 1 - HOLIDAY_BADGE_MARGIN - HOLIDAY_BADGE_SIZE, cell.GetTop() + HOLIDAY_BADGE_MARGIN);
    const wxRect badge(corner, wxSize(HOLIDAY_BADGE_SIZE, HOLIDAY_BADGE_SIZE));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(mark == HolidayMark::DayOff ? DAY_OFF_BADGE_COLOUR : WORK_DAY_BADGE_COLOUR));
    dc.DrawRoundedRectangle(badge, HOLIDAY_BADGE_RADIUS);

    const wxColour textColour = dc.GetTextForeground();
    dc.SetTextForeground(HOLIDAY_MARK_TEXT_COLOUR);
    dc.SetFont(m_fontHolidayMark);
    dc.DrawLabel(WxGbk::ToWx(MarkText(mark)).value_or(wxString()), badge, wxALIGN_CENTRE);
    dc.SetTextForeground(textColour);
}

wxRect MonthCalendarCtrl::CellRect(int cell)
{
    return wxRect(GRID_LEFT + cell % COLUMNS * CELL_WIDTH, HEADER_HEIGHT + cell / COLUMNS * CELL_HEIGHT,
                  CELL_WIDTH, CELL_HEIGHT);
}

int MonthCalendarCtrl::CellAt(const wxPoint& point)
{
    if (point.x < GRID_LEFT || point.y < HEADER_HEIGHT)
        return -1;
    const int column = (point.x - GRID_LEFT) / CELL_WIDTH;
    const int row = (point.y - HEADER_HEIGHT) / CELL_HEIGHT;
    if (column >= COLUMNS || row >= ROWS)
        return -1;
    return row * COLUMNS + column;
}

int MonthCalendarCtrl::DayOfCell(int cell) const
{
    const int day = cell - m_nFirstCell + 1;
    return day >= 1 && day <= m_nDaysInMonth ? day : 0;
}
