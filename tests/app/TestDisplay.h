#pragma once

#include <string>

#include <wx/gdicmn.h>

typedef struct _XDisplay Display;

// The test's own connection to the X display: what another program on the desktop, or a
// window manager, does and sees there. Windows it creates go with it.
class TestDisplay
{
public:
    TestDisplay();
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    struct WindowShape
    {
        const char* wmName = nullptr;     // WM_NAME, Latin-1; nullptr: none
        const char* netWmName = nullptr;  // _NET_WM_NAME, UTF-8; nullptr: none
        unsigned long pid = 0;            // _NET_WM_PID; 0: none
        bool underFrame = false;          // a child of a frame window, as a window manager reparents
        bool mapped = false;
        wxRect rect = wxRect(0, 0, 50, 50);
    };

    // A top-level window of another program, as the shape describes it; mapped windows
    // are raised above every other.
    unsigned long CreateWindow(const WindowShape& shape);

    // Where a window is on the screen.
    wxRect ScreenRect(unsigned long window) const;

    // Whether top-level window `upper` is stacked above `lower`.
    bool IsAbove(unsigned long upper, unsigned long lower) const;

    // Asks a window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window) const;

private:
    Display* m_display;
};
