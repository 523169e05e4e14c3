#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

class wxWindow;

// What the X server shows, read back from its frame buffer: what the user sees once the
// toolkit has drawn. Window tests run one at a time on their display, so nothing else
// covers the windows they look at.
wxImage GrabScreen(const wxRect& screenRect);

// A window's client area as the screen shows it.
wxImage GrabClientArea(const wxWindow* window);

// How many pixels of area in `shown` differ from the same-sized area of `expected` whose
// top-left corner is `from`.
int DifferentPixels(const wxImage& shown, const wxRect& area, const wxImage& expected, const wxPoint& from);
