#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

// GBK byte strings (the system's text) to wx strings (what a window shows) and back,
// through the one conversion module. A text that does not convert answers nullopt, so
// the caller decides what the user sees instead; an empty result is an empty text.
namespace WxGbk
{
std::optional<wxString> ToWx(std::string_view gbk);
std::optional<std::string> FromWx(const wxString& text);

// For texts a user reads and edits, where something must be shown: a byte that is no
// GBK character shows as U+FFFD, a character GBK lacks is taken as '?'.
wxString Shown(std::string_view gbk);
std::string Taken(const wxString& text);
} // namespace WxGbk
