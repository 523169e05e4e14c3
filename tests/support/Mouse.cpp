#include "tests/support/Mouse.h"

#include "tests/support/WaitFor.h"

#include <wx/window.h>

namespace
{
constexpr int DELIVERY_TIMEOUT_MS = 3000;
}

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
    const int before = m_nMoves;
    m_simulator.MouseMove(window->ClientToScreen(client));
    return WaitForMore(m_nMoves, before);
}

bool Mouse::Press()
{
    const int before = m_nPresses;
    m_simulator.MouseDown();
    return WaitForMore(m_nPresses, before);
}

bool Mouse::Release()
{
    const int before = m_nReleases;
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
