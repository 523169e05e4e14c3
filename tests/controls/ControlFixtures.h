#pragma once

#include <string>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

// A picture whose every pixel tells where it is: red is the picture's tag, green and
// blue grow with x and y. A copy drawn shifted, scaled or from another picture differs.
wxImage TaggedImage(int width, int height, unsigned char tag);

// Saves a picture as a BMP file; fails the test when it cannot.
void WriteBmp(const wxImage& image, const std::string& path);

// The window's client area as it is on the screen.
wxImage GrabClient(wxWindow* window);

// The size and hot spot of the pointer the X server shows now.
struct PointerShape
{
    wxSize size;
    wxPoint hotSpot;
};
PointerShape CurrentPointer();

// True when every pixel of `area` (window client coordinates) in the grabbed picture is
// the pixel of `expected` at the same offset from the area's corner.
bool AreaShows(const wxImage& grabbed, const wxRect& area, const wxImage& expected);

// A borderless frame at a fixed screen place with one panel over its client area, as
// the pages hold their controls; shown and destroyed with the fixture.
class PanelFrame
{
public:
    PanelFrame();
    ~PanelFrame();

    wxPanel* panel() const { return m_panel; }
    // Shows the frame and waits until it is on the screen.
    void Show();

private:
    wxFrame* m_frame;
    wxPanel* m_panel;
};
