#pragma once

#include <wx/gdicmn.h>

// A rectangle of a page's client pixels given by its edges, as the skins lay out their
// areas: left and top lie inside, right and bottom just outside.
struct PageRect
{
    int left;
    int top;
    int right;
    int bottom;

    constexpr bool Contains(const wxPoint& point) const
    {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }

    wxRect ToWx() const { return wxRect(left, top, right - left, bottom - top); }
};
