#pragma once

#include <string>

#include <wx/string.h>

// A GBK text of a message as a window shows it. A text that is not valid GBK is shown
// empty rather than as mojibake.
wxString ShownText(const std::string& gbk);
