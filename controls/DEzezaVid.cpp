/*
 * A window that holds a MonthCalendarCtrl over its whole client area and passes its calls straight
 * to that calendar. Create makes the calendar, then binds the calendar's select command and this
 * window's size event. A pick made in the calendar rises to this window and is sent on to the
 * parent as EVT_DEZEZAVID_SELECT. Every other method simply calls the calendar.
 */
#include "controls/DEzezaVid.h"

#include "controls/MonthCalendarCtrl.h"

wxDEFINE_EVENT(EVT_DEZEZAVID_SELECT, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(DEzezaVid, wxWindow);

namespace
{
// The years wxDateTime represents: from its day 0 (in 4713 BC) to well within its
// 64-bit count of milliseconds.
constexpr int32_t FIRST_WX_YEAR = -4712;
constexpr int32_t LAST_WX_YEAR = 200000000;
} // namespace

DEzezaVid::DEzezaVid(wxWindow* parent, wxWindowID id, const wxRect& rect)
{
    Create(parent, id, rect);
}

bool DEzezaVid::Create(wxWindow* parent, wxWindowID id, const wxRect& rect)
{
    if (!wxWindow::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE))
        return false;
    // Placed at the origin with the client size; OnSize keeps the two sizes equal afterwards.
    m_calendar = new MonthCalendarCtrl(this, wxID_ANY, wxPoint(0, 0), GetClientSize());

    // The calendar's command event propagates up from the child, so binding it here catches every
    // pick.
    Bind(EVT_MONTH_CALENDAR_SELECT, &DEzezaVid::OnCalendarSelect, this);
    Bind(wxEVT_SIZE, &DEzezaVid::OnSize, this);
    return true;
}

void DEzezaVid::SetDisplayFlag(bool display)
{
    m_calendar->ShowLunarNames(display);
}

wxDateTime DEzezaVid::GetSelectedDate() const
{
    const GregorianDate selected = m_calendar->GetSelection();
    if (selected.year < FIRST_WX_YEAR || selected.year > LAST_WX_YEAR)
        return wxInvalidDateTime;
    // wxDateTime months count from 0, so January, month 1 of GregorianDate, becomes 0.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(selected.day),
                      static_cast<wxDateTime::Month>(selected.month - 1), selected.year);
}

void DEzezaVid::SelectDate(const GregorianDate& date)
{
    m_calendar->Select(date);
}

void DEzezaVid::FollowToday()
{
    m_calendar->FollowToday();
}

bool DEzezaVid::SetCellBitmaps(const std::string& blank, const std::string& flower, const std::string& flower2,
                               const std::string& flower3, const char* /*fifth*/)
{
    return m_calendar->SetCellImages(blank, flower, flower2, flower3);
}

void DEzezaVid::ShowMonth(int32_t year, int16_t month)
{
    m_calendar->ShowMonth(year, month);
}

wxRect DEzezaVid::GetDayRect(int day) const
{
    return m_calendar->GetDayRect(day);
}

void DEzezaVid::OnCalendarSelect(wxCommandEvent&)
{
    wxCommandEvent select(EVT_DEZEZAVID_SELECT, GetId());
    select.SetEventObject(this);
    // Handling starts at the parent, so this window's own handlers never see the event it sends.
    GetParent()->ProcessWindowEvent(select);
}

void DEzezaVid::OnSize(wxSizeEvent&)
{
    m_calendar->SetSize(GetClientSize());
}
