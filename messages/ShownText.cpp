/*
 * Gives an empty wxString whenever Gbk::ToUtf8 returns no value.
 */
#include "messages/ShownText.h"

#include "platform/Gbk.h"

wxString ShownText(const std::string& gbk)
{
    const std::optional<std::string> utf8 = Gbk::ToUtf8(gbk);
    return utf8 ? wxString::FromUTF8(utf8->data(), utf8->size()) : wxString();
}
