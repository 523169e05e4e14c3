#include "clock/CDateAndTime2.h"

#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"
#include "calendar/LunarText.h"
#include "controls/AppState.h"
#include "controls/DEzezaVid.h"
#include "controls/SkinFonts.h"
#include "controls/WxGbk.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <wx/datectrl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/timectrl.h>

namespace
{
// Hidden pickers of the page, in pixels (the template's dialog units times 1.75).
const wxRect DATE_PICKER_RECT(208, 241, 134, 22);
const wxRect TIME_PICKER_RECT(68, 241, 136, 24);

// The lunar text and the labels: the skin's 黑体, 16 pixels.
constexpr int TEXT_FONT_PIXELS = 16;

// The opening grows the window from a tenth of its size to the whole in ten steps, one
// every 10 ms.
constexpr int OPENING_STEPS = 10;
constexpr int OPENING_STEP_MS = 10;

// "hh:mm:ss " with hours 0 to 23: nine cells, the last one blank.
std::string ClockText(const LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d ", time.hour, time.minute, time.second);
    return text;
}

int DigitCell(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return c == ':' ? CDateAndTime2::CELL_COLON : CDateAndTime2::CELL_OTHER;
}

// The lines of a text block laid out as a word-breaking DrawText does: "\r" starts a
// line, and a line wider than the block breaks after its last blank that fits, or
// between two characters where there is none (Chinese has no blanks between words).
std::vector<wxString> WrapLines(const wxDC& dc, const wxString& text, int width)
{
    std::vector<wxString> lines;
    for (const wxString& paragraph : wxSplit(text, '\r', '\0'))
    {
        wxString rest = paragraph;
        do
        {
            wxArrayInt extents;
            dc.GetPartialTextExtents(rest, extents);
            size_t fit = 0;
            while (fit < rest.length() && extents[fit] <= width)
                ++fit;
            if (fit == rest.length())
            {
                lines.push_back(rest);
                break;
            }
            size_t cut = std::max<size_t>(fit, 1); // a character wider than the block still takes a line
            const size_t blank = rest.find_last_of(' ', fit);
            if (blank != wxString::npos && blank > 0)
                cut = blank;
            lines.push_back(rest.Left(cut));
            rest = rest.Mid(cut).Trim(false);
        } while (!rest.empty());
    }
    return lines;
}
} // namespace

CDateAndTime2::CDateAndTime2(PageHost& host)
    : CSkinPage(host), m_nShowYear(CurrentClock().Now().year),
      m_nShowMonth(static_cast<int16_t>(CurrentClock().Now().month)),
      // The steps show the picture alone; the end paints the page whole.
      m_opening(*this, {OPENING_STEPS, OPENING_STEP_MS}, [this] { GetSurface()->Refresh(false); },
                [this] { GetSurface()->Refresh(); })
{
}

CDateAndTime2::~CDateAndTime2() = default;

bool CDateAndTime2::OnInitDialog()
{
    m_calendar = new DEzezaVid(GetSurface(), IDC_CALENDAR, CALENDAR.ToWx());
    m_font = SkinFonts::Font(SkinFonts::HEI, TEXT_FONT_PIXELS);
    if (!LoadSkin())
        return false;

    m_today = CurrentClock().Now().Date();
    ComposeLunarText(m_today.year, m_today.month, m_today.day);

    Bind(wxEVT_TIMER, &CDateAndTime2::OnTimer, this, TIMER_CLOCK);
    Bind(wxEVT_BUTTON, &CDateAndTime2::OnToggle, this, ID_CMD_TOGGLE);
    Bind(EVT_DEZEZAVID_SELECT, &CDateAndTime2::OnCalendarSelect, this, IDC_CALENDAR);

    m_timerClock.SetOwner(this, TIMER_CLOCK);
    m_timerClock.Start(CLOCK_PERIOD_MS);
    InvalidateClock();
    PublishTitle();
    return true;
}

void CDateAndTime2::CreateHiddenPickers()
{
    m_timeCtrl = new wxTimePickerCtrl(GetSurface(), IDC_TIME, wxDefaultDateTime, TIME_PICKER_RECT.GetPosition(),
                                      TIME_PICKER_RECT.GetSize());
    m_dateCtrl = new wxDatePickerCtrl(GetSurface(), IDC_DATE, wxDefaultDateTime, DATE_PICKER_RECT.GetPosition(),
                                      DATE_PICKER_RECT.GetSize());
    m_timeCtrl->Hide();
    m_dateCtrl->Hide();
}

bool CDateAndTime2::LoadSkin()
{
    if (!LoadBackground("page1.bmp"))
        return false;
    if (!m_bmpDigits.LoadFromFile(SkinFile("num.bmp")))
        return SkinFailed();
    if (!m_calendar->SetCellBitmaps(SkinFile("cblank.bmp"), SkinFile("cflower.bmp"), SkinFile("cflower2.bmp"),
                                    SkinFile("cflower3.bmp"), nullptr))
        return SkinFailed();
    return CreateCommonButtons();
}

void CDateAndTime2::ComposeLunarText(int year, int month, int day)
{
    m_textDate = {year, month, day};
    m_strLunarText = FormatLunarText(CLunarDay(m_textDate, LoadFestivalList()));
    if (AppState::Get().NoteLunarText(m_strLunarText))
        GetSurface()->Refresh(false);
}

bool CDateAndTime2::Show(bool show)
{
    // The first paint plays the opening. It starts as the page is shown, right before
    // that paint: started in the paint, its first step would reach the screen a frame
    // later (GTK resizes a window in the next frame), after a paint of the whole page
    // that nobody sees.
    if (show && AppState::Get().TakeClockOpening())
        m_opening.Start();
    return CSkinPage::Show(show);
}

void CDateAndTime2::Paint(wxDC& dc)
{
    DrawBackground(dc);
    if (IsOpening())
        return; // the opening shows the picture alone
    DrawClock(dc);
    wxWindow* surface = GetSurface();
    if (surface->IsExposed(LUNAR_TEXT.ToWx()) || surface->IsExposed(YEAR_LABEL.ToWx()) ||
        surface->IsExposed(MONTH_LABEL.ToWx()))
    {
        dc.SetFont(m_font);
        dc.SetTextForeground(*wxBLACK);
        DrawLunarText(dc);
        DrawLabels(dc);
    }
}

void CDateAndTime2::OnPagePress(const wxPoint& point)
{
    if (YEAR_UP.Contains(point))
        StepYear(+1);
    if (YEAR_DOWN.Contains(point))
        StepYear(-1);
    if (MONTH_UP.Contains(point))
        StepMonth(+1);
    if (MONTH_DOWN.Contains(point))
        StepMonth(-1);
}

void CDateAndTime2::StepYear(int delta)
{
    m_nShowYear += delta; // the year has no bounds
    m_calendar->ShowMonth(m_nShowYear, m_nShowMonth);
    GetSurface()->RefreshRect(YEAR_LABEL.ToWx());
}

void CDateAndTime2::StepMonth(int delta)
{
    // The month wraps round and the year stays.
    m_nShowMonth = static_cast<int16_t>(m_nShowMonth + delta);
    if (m_nShowMonth > 12)
        m_nShowMonth = 1;
    if (m_nShowMonth <= 0)
        m_nShowMonth = 12;
    m_calendar->ShowMonth(m_nShowYear, m_nShowMonth);
    GetSurface()->RefreshRect(MONTH_LABEL.ToWx());
}

void CDateAndTime2::ShowMonthOf(const GregorianDate& date)
{
    m_nShowYear = date.year;
    m_nShowMonth = static_cast<int16_t>(date.month);
    m_calendar->ShowMonth(m_nShowYear, m_nShowMonth);
    GetSurface()->RefreshRect(YEAR_LABEL.ToWx());
    GetSurface()->RefreshRect(MONTH_LABEL.ToWx());
}

// A clock left running goes past midnight, and a resume or a change of the clock may land
// on any other day: the first tick on another day moves today's mark, and what showed
// today (text, selection, month) moves on with it. A day the user picked stays.
void CDateAndTime2::FollowToday(const GregorianDate& today)
{
    if (today == m_today)
        return;
    const GregorianDate previous = m_today;
    m_today = today;
    m_calendar->FollowToday();
    if (m_textDate != previous)
        return;
    if (m_nShowYear == previous.year && m_nShowMonth == previous.month)
        ShowMonthOf(today);
    m_calendar->SelectDate(today);
    ComposeLunarText(today.year, today.month, today.day);
}

void CDateAndTime2::OnTimer(wxTimerEvent& event)
{
    // The pickers are never shown and only ever written, so they are made at the first
    // tick instead of with the window: made before the first paint (they are the
    // toolkit's first text entry and spin button) they would delay it by a fifth.
    if (m_timeCtrl == nullptr)
        CreateHiddenPickers();
    const LocalTime now = CurrentClock().Now();
    m_timeCtrl->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(now.day),
                                    static_cast<wxDateTime::Month>(now.month - 1), now.year,
                                    static_cast<wxDateTime::wxDateTime_t>(now.hour),
                                    static_cast<wxDateTime::wxDateTime_t>(now.minute),
                                    static_cast<wxDateTime::wxDateTime_t>(now.second)));
    InvalidateClock();
    FollowToday(now.Date());
    event.Skip();
}

void CDateAndTime2::InvalidateClock()
{
    // GTK draws only in the paint handler: the tick invalidates the background strip
    // together with the nine cells, which reach past it, and the paint draws both.
    GetSurface()->RefreshRect(CLOCK_STRIP.ToWx().Union(CLOCK_CELLS.ToWx()), false);
}

void CDateAndTime2::OnToggle(wxCommandEvent&)
{
    m_calendar->SetDisplayFlag(AppState::Get().NextDisplayFlag());
}

void CDateAndTime2::OnCalendarSelect(wxCommandEvent&)
{
    const wxDateTime date = m_calendar->GetSelectedDate();
    if (date.IsValid())
        ComposeLunarText(date.GetYear(), date.GetMonth() + 1, date.GetDay());
}

void CDateAndTime2::DrawClock(wxDC& dc) const
{
    DrawDigits(dc, ClockText(CurrentClock().Now()), CLOCK_X0, CLOCK_Y0);
}

void CDateAndTime2::DrawDigits(wxDC& dc, const std::string& text, int x0, int y0) const
{
    wxMemoryDC cells;
    cells.SelectObjectAsSource(m_bmpDigits.GetBitmap());
    if (!cells.IsOk())
        return;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const int x = x0 + CELL_PITCH * (static_cast<int>(i) + 1);
        dc.Blit(x, y0, CELL_WIDTH, CELL_HEIGHT, &cells, CELL_PITCH * DigitCell(text[i]), 0);
    }
}

void CDateAndTime2::DrawLunarText(wxDC& dc) const
{
    const std::optional<wxString> text = WxGbk::ToWx(m_strLunarText);
    if (!text)
        return;
    const wxRect block = LUNAR_TEXT.ToWx();
    wxDCClipper clip(dc, block); // what does not fit is cut at the bottom
    const int lineHeight = dc.GetCharHeight();
    int y = block.GetTop();
    for (const wxString& line : WrapLines(dc, *text, block.GetWidth()))
    {
        if (y >= block.GetBottom())
            break;
        dc.DrawText(line, block.GetLeft(), y);
        y += lineHeight;
    }
}

void CDateAndTime2::DrawLabels(wxDC& dc) const
{
    const struct
    {
        const char* format;
        int value;
        PageRect rect;
    } labels[] = {
        {"%d年", m_nShowYear, YEAR_LABEL},
        {"%d月", m_nShowMonth, MONTH_LABEL},
    };
    for (const auto& label : labels)
    {
        const wxRect rect = label.rect.ToWx();
        wxDCClipper clip(dc, rect);
        dc.DrawLabel(wxString::Format(wxString::FromUTF8(label.format), label.value), rect,
                     wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    }
}
