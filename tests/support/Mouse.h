#pragma once

#include <wx/eventfilter.h>
#include <wx/gdicmn.h>
#include <wx/uiaction.h>

class wxWindow;

// Real pointer input on the test display (XTest, through wxUIActionSimulator). Each
// step waits until the toolkit has delivered its mouse event to some window of the
// process, so a test can look at the outcome right after it.
class Mouse : public wxEventFilter
{
public:
    Mouse();
    ~Mouse() override;

    // Each answers whether its event arrived within a few seconds.
    bool MoveTo(const wxWindow* window, const wxPoint& client);
    bool Press();
    bool Release();
    bool Click(const wxWindow* window, const wxPoint& client);

    int FilterEvent(wxEvent& event) override;

private:
    bool WaitForMore(const int& counter, int before) const;

    wxUIActionSimulator m_simulator;
    int m_nMoves = 0;
    int m_nPresses = 0;
    int m_nReleases = 0;
    bool m_bHeld = false;
};
