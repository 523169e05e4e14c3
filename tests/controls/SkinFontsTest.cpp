/*
 * Checks that each of the two skin face names maps to an installed face. It also checks that
 * Font(face, pixels) draws a Chinese character exactly 11 or 16 pixels wide under text scales 1,
 * 1.25 and 1.5.
 */
#include "controls/SkinFonts.h"
#include "tests/support/TextScale.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>

namespace
{
TEST(SkinFonts, WindowsFacesMapToInstalledFacesAtTheirPixelSize)
{
    for (std::string_view face : {SkinFonts::SONG, SkinFonts::HEI})
    {
        SCOPED_TRACE(std::string(face));
        EXPECT_TRUE(wxFontEnumerator::IsValidFacename(SkinFonts::InstalledFace(face)))
            << SkinFonts::InstalledFace(face) << " is not installed";
        for (double factor : {1.0, 1.25, 1.5}) // the desktop's text scale changes nothing
        {
            const TextScale scale(factor);
            wxBitmap canvas(64, 64);
            wxMemoryDC dc(canvas); // takes up the scale when made
            for (int pixels : {11, 16})
            {
                dc.SetFont(SkinFonts::Font(face, pixels));
                // The extent is in device pixels, so the font's size is a pixel height rather than
                // points.
                EXPECT_EQ(dc.GetTextExtent(wxString::FromUTF8("日")).x, pixels)
                    << "a Chinese character is one em wide, at text scale " << factor;
            }
        }
    }
}
} // namespace
