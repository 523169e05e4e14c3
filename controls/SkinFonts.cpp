#include "controls/SkinFonts.h"

#include <array>
#include <utility>

#include <gtk/gtk.h>

namespace
{
// Windows face name -> installed face (Debian fonts-arphic-uming, fonts-wqy-zenhei).
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> FACE_MAP = {{
    {SkinFonts::SONG, "AR PL UMing CN"},
    {SkinFonts::HEI, "WenQuanYi Zen Hei Mono"},
}};
constexpr double POINTS_PER_INCH = 72.0;
// The font resolution of a desktop that does not scale its text.
constexpr double DEFAULT_DPI = 96.0;

// The resolution, in dots per inch, at which the toolkit turns points into pixels.
double FontResolution()
{
    const double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
    return dpi > 0 ? dpi : DEFAULT_DPI;
}
} // namespace

namespace SkinFonts
{
wxString InstalledFace(std::string_view faceName)
{
    for (const auto& [windowsFace, installedFace] : FACE_MAP)
        if (windowsFace == faceName)
            return wxString::FromUTF8(installedFace.data(), installedFace.size());
    return wxString::FromUTF8(faceName.data(), faceName.size());
}

wxFont Font(std::string_view faceName, int pixels, wxFontWeight weight)
{
    // An em of `pixels` pixels whatever the desktop's text scale, which sets the font
    // resolution: points grow with it, while the skin's pictures, where the text must
    // fit, stay as they are. (wx's own pixel size is the height of a line, not of an em.)
    const double points = pixels * POINTS_PER_INCH / FontResolution();
    return wxFont(wxFontInfo(points).FaceName(InstalledFace(faceName)).Weight(weight));
}
} // namespace SkinFonts
