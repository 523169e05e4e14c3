/*
 * Converts between GBK and wx strings by way of UTF-8, leaving the GBK side, strict or lossy, to
 * the Gbk module.
 */
#include "controls/WxGbk.h"

#include "platform/Gbk.h"

namespace WxGbk
{
std::optional<wxString> ToWx(std::string_view gbk)
{
    const std::optional<std::string> utf8 = Gbk::ToUtf8(gbk);
    if (!utf8)
        return std::nullopt;
    return wxString::FromUTF8(utf8->data(), utf8->size());
}

std::optional<std::string> FromWx(const wxString& text)
{
    // Named so that the buffer outlives the view passed on.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Gbk::FromUtf8(std::string_view(utf8.data(), utf8.length()));
}

wxString Shown(std::string_view gbk)
{
    return wxString::FromUTF8(Gbk::ToUtf8Lossy(gbk));
}

std::string Taken(const wxString& text)
{
    return Gbk::FromUtf8Lossy(text.utf8_string());
}
} // namespace WxGbk
