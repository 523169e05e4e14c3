#pragma once

#include "calendar/HolidaySchedule.h"
#include "platform/GregorianDate.h"

#include <array>
#include <cstdint>
#include <string>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/timer.h>
#include <wx/window.h>

// Sent as a wxCommandEvent with the calendar's id when the user picks a day; it
// propagates to the calendar's parents like a button's command.
wxDECLARE_EVENT(EVT_MONTH_CALENDAR_SELECT, wxCommandEvent);

// A month grid that paints itself from four cell images: a header row of weekday names
// (Sunday first), then six weeks of seven cells with the Gregorian day number and, while
// lunar names are shown, the lunar day's name under it. Days of the holiday schedule
// carry a small 休 or 班 in their top right corner. Today and the selected day have
// images of their own; today's wins when it is both. A click on a day selects it; a
// click elsewhere does nothing.
class MonthCalendarCtrl : public wxWindow
{
public:
    // Cell grid geometry in client pixels.
    static constexpr int HEADER_HEIGHT = 26;
    static constexpr int GRID_LEFT = 1;
    static constexpr int CELL_WIDTH = 45;
    static constexpr int CELL_HEIGHT = 42;
    static constexpr int COLUMNS = 7;
    static constexpr int ROWS = 6;

    MonthCalendarCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // The cell images from UTF-8 paths: a cell holding no day of the shown month, an
    // ordinary day, today and the selected day. False when one of them is not a
    // loadable BMP file; the images shown so far then stay.
    bool SetCellImages(const std::string& blank, const std::string& day, const std::string& today,
                       const std::string& selected);

    // Shows a month of any year; a month outside 1..12 is ignored.
    void ShowMonth(int32_t year, int month);

    void ShowLunarNames(bool show);

    // The schedule whose 休 and 班 the cells show; without one, the process-wide schedule
    // of "Holidays.txt". The schedule must outlive the calendar.
    void SetHolidaySchedule(const HolidaySchedule& schedule);

    // The selected day: the day the calendar was made on until the user picks one.
    GregorianDate GetSelection() const { return m_selected; }
    void Select(const GregorianDate& date);

    // Moves the today mark at once when the date has changed since the last paint.
    void FollowToday();

    // The cell of a day of the shown month; an empty rectangle when there is no such day.
    wxRect GetDayRect(int day) const;

private:
    static constexpr int CELLS = COLUMNS * ROWS;

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnDateWatch(wxTimerEvent& event);

    void DrawHeader(wxDC& dc) const;
    void DrawCell(wxDC& dc, int cell, const GregorianDate& today) const;
    const wxBitmap& CellImage(int day, const GregorianDate& today) const;
    void FindHolidayMarks();
    void DrawHolidayMark(wxDC& dc, const wxRect& cell, HolidayMark mark) const;

    static wxRect CellRect(int cell);
    static int CellAt(const wxPoint& point); // -1 outside the grid
    int DayOfCell(int cell) const;           // 0 for a cell without a day of the month

    wxBitmap m_bmpBlank;
    wxBitmap m_bmpDay;
    wxBitmap m_bmpToday;
    wxBitmap m_bmpSelected;
    wxColour m_background;

    int32_t m_nShowYear = 0;
    int m_nShowMonth = 1;
    int m_nFirstCell = 0; // the cell of day 1: its weekday
    int m_nDaysInMonth = 0;
    std::array<wxString, 31> m_lunarNames; // of the shown month's days, index day - 1
    const HolidaySchedule* m_holidays = nullptr; // nullptr: the process-wide schedule
    std::array<HolidayMark, 31> m_holidayMarks{}; // of the shown month's days, index day - 1

    GregorianDate m_selected;
    bool m_bShowLunarNames = true;

    wxFont m_fontHeader;
    wxFont m_fontDay;
    wxFont m_fontLunar;
    wxFont m_fontHolidayMark;

    // Moves the today mark when the date changes while the program runs.
    wxTimer m_dateWatch;
    GregorianDate m_paintedToday;
};
