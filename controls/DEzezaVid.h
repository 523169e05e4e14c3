#pragma once

#include "platform/GregorianDate.h"

#include <cstdint>
#include <string>

#include <wx/datetime.h>
#include <wx/window.h>

class MonthCalendarCtrl;

// Event 1 of the calendar: the user picked a day. A wxCommandEvent with the control's
// id, sent to the control's parent; GetSelectedDate tells the day.
wxDECLARE_EVENT(EVT_DEZEZAVID_SELECT, wxCommandEvent);

// The window through which a page hosts its month calendar: it holds the calendar over
// its whole area and offers the calendar's four operations.
class DEzezaVid : public wxWindow
{
public:
    DEzezaVid() = default;
    DEzezaVid(wxWindow* parent, wxWindowID id, const wxRect& rect);

    bool Create(wxWindow* parent, wxWindowID id, const wxRect& rect);

    // On: the lunar day names show under the day numbers (initially on).
    void SetDisplayFlag(bool display);

    // The picked day (the day the calendar was made on until the user picks one), at
    // local midnight. Invalid for a year beyond what wxDateTime holds (before 4712 BC or
    // after 200,000,000).
    wxDateTime GetSelectedDate() const;
    // Selects a day as a pick of the user would, without reporting it.
    void SelectDate(const GregorianDate& date);

    // Moves the today mark at once when the date has changed (the calendar also looks
    // by itself now and then).
    void FollowToday();

    // The cell images from UTF-8 file-system paths: a cell without a day, an ordinary
    // day, today, the selected day. False when one of the four files is not a loadable
    // bitmap. The fifth argument is unused.
    bool SetCellBitmaps(const std::string& blank, const std::string& flower, const std::string& flower2,
                        const std::string& flower3, const char* fifth);

    // Shows a month of any year; a month outside 1..12 is ignored.
    void ShowMonth(int32_t year, int16_t month);

    // Where a day of the shown month is drawn, in this window's client pixels; an empty
    // rectangle when the month has no such day.
    wxRect GetDayRect(int day) const;

private:
    void OnCalendarSelect(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    MonthCalendarCtrl* m_calendar = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DEzezaVid);
};
