// The toolkit's own floor for the window benchmarks: a borderless frame of the pages'
// size, centred, started the way the program starts (X11 backend chosen in main), with
// what a plain wx calendar clock would hold: a clock label set every second and the
// toolkit's calendar control. Its surface is painted in one colour, which the first-paint
// probe watches for.

#include <cstdlib>

#include <wx/app.h>
#include <wx/calctrl.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace
{
// The first paint's colour, which the probe watches for at the surface's pixel (10, 10).
const wxColour FLOOR_COLOUR(0x20, 0x60, 0xA0);

// The same places as the program's clock and calendar.
const wxRect CLOCK_LABEL_RECT(402, 32, 108, 20);
const wxRect CALENDAR_RECT(21, 110, 318, 278);
constexpr int CLOCK_PERIOD_MS = 1000;

class BareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Tikora floor", wxDefaultPosition, wxSize(546, 392),
                                  wxBORDER_NONE);
        frame->CentreOnScreen();
        auto* surface = new wxPanel(frame);
        surface->SetBackgroundStyle(wxBG_STYLE_PAINT);
        surface->Bind(wxEVT_PAINT, [surface](wxPaintEvent&) {
            wxPaintDC dc(surface);
            dc.SetBackground(wxBrush(FLOOR_COLOUR));
            dc.Clear();
        });
        m_clock = new wxStaticText(surface, wxID_ANY, wxString(), CLOCK_LABEL_RECT.GetPosition(),
                                   CLOCK_LABEL_RECT.GetSize(), wxST_NO_AUTORESIZE);
        new wxCalendarCtrl(surface, wxID_ANY, wxDefaultDateTime, CALENDAR_RECT.GetPosition(),
                           CALENDAR_RECT.GetSize());
        ShowTime();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowTime(); });
        m_timer.Start(CLOCK_PERIOD_MS);
        frame->Show();
        return true;
    }

private:
    void ShowTime() { m_clock->SetLabel(wxDateTime::Now().FormatISOTime()); }

    wxStaticText* m_clock = nullptr;
    wxTimer m_timer;
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BareFrameApp);

int main(int argc, char** argv)
{
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
