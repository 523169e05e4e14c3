#include "controls/SkinFonts.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>

namespace
{
TEST(SkinFonts, WindowsFacesMapToInstalledFacesAtTheirPixelSize)
{
    wxBitmap canvas(64, 64);
    wxMemoryDC dc(canvas);
    for (std::string_view face : {SkinFonts::SONG, SkinFonts::HEI})
    {
        SCOPED_TRACE(std::string(face));
        EXPECT_TRUE(wxFontEnumerator::IsValidFacename(SkinFonts::InstalledFace(face)))
            << SkinFonts::InstalledFace(face) << " is not installed";
        for (int pixels : {11, 16})
        {
            dc.SetFont(SkinFonts::Font(face, pixels));
            EXPECT_EQ(dc.GetTextExtent(wxString::FromUTF8("日")).x, pixels) << "a Chinese character is one em wide";
        }
    }
}
} // namespace
