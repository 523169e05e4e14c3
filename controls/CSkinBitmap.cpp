/*
 * Holds one skin picture as a device bitmap, loaded through the BMP reader, and block-copies it
 * unscaled into a device context.
 */
#include "controls/CSkinBitmap.h"

#include "controls/BmpFile.h"

#include <wx/dcmemory.h>

bool CSkinBitmap::LoadFromFile(const std::string& path)
{
    const wxImage image = LoadBmpFile(path);
    // A failed load clears any earlier picture.
    m_bitmap = image.IsOk() ? wxBitmap(image) : wxBitmap();
    return m_bitmap.IsOk();
}

bool CSkinBitmap::Draw(wxDC& dc, const wxRect& rect) const
{
    if (!m_bitmap.IsOk())
        return false;
    wxMemoryDC memory;
    memory.SelectObjectAsSource(m_bitmap);
    if (!memory.IsOk())
        return false;
    return dc.Blit(rect.GetPosition(), rect.GetSize(), &memory, wxPoint(0, 0));
}
