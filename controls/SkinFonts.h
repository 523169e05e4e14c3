#pragma once

#include <string_view>

#include <wx/font.h>

// The skins name their fonts by the Windows face names "宋体" and "黑体"; this is the
// one place that maps them to faces installed on Linux.
namespace SkinFonts
{
inline constexpr std::string_view SONG = "宋体";
inline constexpr std::string_view HEI = "黑体";

// The installed face for a face name (UTF-8); a name without a mapping stays as it is.
wxString InstalledFace(std::string_view faceName);

// A font of that face whose characters are `pixels` pixels high, as a Windows font
// created with the height -pixels: the skins place their text in pixels, so it is the
// same at any text scale of the desktop.
wxFont Font(std::string_view faceName, int pixels, wxFontWeight weight = wxFONTWEIGHT_NORMAL);
} // namespace SkinFonts
