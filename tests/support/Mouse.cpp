#include "tests/support/Mouse.h"

#include "tests/support/WaitFor.h"

#include <X11/Xlib.h>

#include <wx/window.h>

namespace
{
constexpr int DELIVERY_TIMEOUT_MS = 3000;
const wxPoint PARKING_POINT(0, 0);

// Where the X server has the pointer; the toolkit's own idea of it may be stale.
wxPoint PointerPosition()
{
    static Display* const display = XOpenDisplay(nullptr);
    Window root = 0;
    Window child = 0;
    int x = -1;
    int y = -1;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    if (display)
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &buttons);
    return wxPoint(x, y);
}
} // namespace

Mouse::Mouse()
{
    wxEvtHandler::AddFilter(this);
}

Mouse::~Mouse()
{
    wxEvtHandler::RemoveFilter(this);
}

bool Mouse::MoveTo(const wxWindow* window, const wxPoint& client)
{
    // GTK passes motion to a window only after the pointer has entered it, which a window
    // shown or moved under a resting pointer never sees: with no button held, the pointer
    // first leaves for the screen's corner, where no test puts a window.
    if (!m_bHeld && PointerPosition() != PARKING_POINT)
    {
        m_simulator.MouseMove(PARKING_POINT);
        if (!WaitFor([] { return PointerPosition() == PARKING_POINT; }, DELIVERY_TIMEOUT_MS))
            return false;
    }
    const int before = m_nMoves;
    m_simulator.MouseMove(window->ClientToScreen(client));
    return WaitForMore(m_nMoves, before);
}

bool Mouse::Press()
{
    const int before = m_nPresses;
    m_bHeld = true;
    m_simulator.MouseDown();
    return WaitForMore(m_nPresses, before);
}

bool Mouse::Release()
{
    const int before = m_nReleases;
    m_bHeld = false;
    m_simulator.MouseUp();
    return WaitForMore(m_nReleases, before);
}

bool Mouse::Click(const wxWindow* window, const wxPoint& client)
{
    return MoveTo(window, client) && Press() && Release();
}

int Mouse::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION)
        ++m_nMoves;
    else if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) // GTK's second press of a quick pair
        ++m_nPresses;
    else if (type == wxEVT_LEFT_UP)
        ++m_nReleases;
    return Event_Skip;
}

bool Mouse::WaitForMore(const int& counter, int before) const
{
    return WaitFor([&] { return counter > before; }, DELIVERY_TIMEOUT_MS);
}
