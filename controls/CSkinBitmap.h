#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/dc.h>

// One picture of a skin, loaded from its BMP file at the file's own size and drawn
// unscaled from its top-left corner.
class CSkinBitmap
{
public:
    // Loads the BMP file at path (UTF-8); false when it is missing or no BMP, and the
    // object then holds no picture.
    bool LoadFromFile(const std::string& path);

    // Copies the picture's area of rect's size, from its top-left corner, into rect of dc.
    // False, with nothing drawn, when there is no picture or the copy fails.
    bool Draw(wxDC& dc, const wxRect& rect) const;

    // The picture, for callers that copy several parts of it through one memory context.
    const wxBitmap& GetBitmap() const { return m_bitmap; }

private:
    wxBitmap m_bitmap;
};
