#include "controls/SkinFonts.h"

#include <array>
#include <utility>

namespace
{
// Windows face name -> installed face (Debian fonts-arphic-uming, fonts-wqy-zenhei).
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> FACE_MAP = {{
    {SkinFonts::SONG, "AR PL UMing CN"},
    {SkinFonts::HEI, "WenQuanYi Zen Hei Mono"},
}};

// wx sizes fonts in points at 96 pixels to the inch: a point is 4/3 pixel.
constexpr double POINTS_PER_PIXEL = 72.0 / 96.0;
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
    return wxFont(wxFontInfo(pixels * POINTS_PER_PIXEL).FaceName(InstalledFace(faceName)).Weight(weight));
}
} // namespace SkinFonts
