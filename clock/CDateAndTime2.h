#pragma once

#include "controls/CSkinBitmap.h"
#include "controls/CSkinPage.h"
#include "controls/OpeningAnimation.h"
#include "controls/PageRect.h"
#include "platform/GregorianDate.h"

#include <cstdint>
#include <string>

#include <wx/font.h>
#include <wx/timer.h>

class DEzezaVid;
class wxDatePickerCtrl;
class wxTimePickerCtrl;

// The clock page: a running clock drawn from the skin's digit cells, a month calendar,
// year and month labels paged by arrow areas of the picture, and the four-line lunar
// text of one day (today at start-up, then the day picked in the calendar). The page
// follows the date past midnight: today's text, selection and month move on to the new
// day unless the user has picked another one.
class CDateAndTime2 : public CSkinPage
{
public:
    // Sent by no control of the program: toggles the calendar's lunar day names.
    static constexpr int ID_CMD_TOGGLE = 6025;

    // The page's controls.
    static constexpr int IDC_DATE = 1020;     // hidden long-date picker
    static constexpr int IDC_TIME = 1021;     // hidden time picker, set on every tick
    static constexpr int IDC_CALENDAR = 1028; // the month calendar

    // The clock timer.
    static constexpr int TIMER_CLOCK = 528;
    static constexpr int CLOCK_PERIOD_MS = 1000;

    // Areas of the page picture.
    static constexpr PageRect YEAR_UP{288, 32, 298, 42};
    static constexpr PageRect YEAR_DOWN{303, 32, 313, 42};
    static constexpr PageRect MONTH_UP{288, 54, 298, 64};
    static constexpr PageRect MONTH_DOWN{303, 54, 313, 64};
    static constexpr PageRect YEAR_LABEL{225, 30, 278, 45};
    static constexpr PageRect MONTH_LABEL{225, 52, 278, 67};
    static constexpr PageRect LUNAR_TEXT{370, 100, 525, 272};
    static constexpr PageRect CALENDAR{21, 110, 339, 388};

    // The clock: nine cells of "num.bmp" (hh:mm:ss and a blank), the first at
    // CLOCK_X0 + CELL_PITCH. A tick repaints the background strip and the cells.
    static constexpr int CLOCK_X0 = 390;
    static constexpr int CLOCK_Y0 = 32;
    static constexpr PageRect CLOCK_STRIP{390, 32, 486, 52};
    static constexpr PageRect CLOCK_CELLS{402, 32, 510, 52};

    // "num.bmp": cell k at x = CELL_PITCH * k, CELL_WIDTH x CELL_HEIGHT; cells 0 to 9 are
    // the digits, CELL_COLON the colon, CELL_OTHER any other character (a blank).
    static constexpr int CELL_PITCH = 12;
    static constexpr int CELL_WIDTH = 11;
    static constexpr int CELL_HEIGHT = 20;
    static constexpr int CELL_COLON = 10;
    static constexpr int CELL_OTHER = 11;

    explicit CDateAndTime2(PageHost& host);
    ~CDateAndTime2() override;

    // Composes the lunar text of a Gregorian date; the page repaints only when the text
    // differs from the last one it was repainted for.
    void ComposeLunarText(int year, int month, int day);

    const std::string& GetLunarText() const { return m_strLunarText; }
    int32_t GetShowYear() const { return m_nShowYear; }
    int16_t GetShowMonth() const { return m_nShowMonth; }
    DEzezaVid* GetCalendar() const { return m_calendar; }
    // Whether the opening (once per run, as the page is first shown) plays.
    bool IsOpening() const { return m_opening.IsPlaying(); }

    bool Show(bool show = true) override;

protected:
    bool OnInitDialog() override;
    void Paint(wxDC& dc) override;
    void OnPagePress(const wxPoint& point) override;

private:
    void CreateHiddenPickers();
    bool LoadSkin();

    void OnTimer(wxTimerEvent& event);
    void OnToggle(wxCommandEvent& event);
    void OnCalendarSelect(wxCommandEvent& event);

    void FollowToday(const GregorianDate& today);
    void ShowMonthOf(const GregorianDate& date);

    void InvalidateClock();
    void StepYear(int delta);
    void StepMonth(int delta);

    void DrawClock(wxDC& dc) const;
    void DrawDigits(wxDC& dc, const std::string& text, int x0, int y0) const;
    void DrawLunarText(wxDC& dc) const;
    void DrawLabels(wxDC& dc) const;

    wxTimePickerCtrl* m_timeCtrl = nullptr;
    wxDatePickerCtrl* m_dateCtrl = nullptr;
    DEzezaVid* m_calendar = nullptr;
    CSkinBitmap m_bmpDigits;
    int32_t m_nShowYear;
    int16_t m_nShowMonth;
    std::string m_strLunarText;
    // The day the page takes for today, and the day its lunar text describes.
    GregorianDate m_today;
    GregorianDate m_textDate;

    wxTimer m_timerClock;
    wxFont m_font;

    OpeningAnimation m_opening;
};
