// The toolkit's own floor for the window benchmarks: an empty borderless frame of the
// pages' size, centred, started the way the program starts (X11 backend chosen in main),
// whose only work is to paint itself in one colour.

#include <cstdlib>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>

namespace
{
// The first paint's colour, which the probe watches for.
const wxColour FLOOR_COLOUR(0x20, 0x60, 0xA0);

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
        frame->Show();
        return true;
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BareFrameApp);

int main(int argc, char** argv)
{
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
