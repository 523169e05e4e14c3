#include "platform/Gbk.h"

#include <cassert>
#include <cerrno>
#include <iconv.h>

namespace
{
constexpr const char* GBK_CHARSET = "GBK"; // glibc's GBK is code page 936, 0x80 = euro sign included
constexpr const char* UTF8_CHARSET = "UTF-8";

// A byte in 0x81..0xFE starts a two-byte character; 0x80 (euro sign) and 0xFF stand alone.
constexpr unsigned char GBK_LEAD_FIRST = 0x81;
constexpr unsigned char GBK_LEAD_LAST = 0xFE;

bool IsLeadByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= GBK_LEAD_FIRST && value <= GBK_LEAD_LAST;
}

std::optional<std::string> Convert(std::string_view in, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;

    std::string out;
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[1024];
    bool ok = true;
    while (srcLeft > 0)
    {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst);
        if (rc == static_cast<size_t>(-1) && errno != E2BIG)
        {
            ok = false; // EILSEQ: no counterpart; EINVAL: cut in the middle of a character
            break;
        }
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return out;
}
// Bytes of the UTF-8 character that starts with this byte; a stray byte counts as one.
std::size_t Utf8Width(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0xF0)
        return 4;
    if (value >= 0xE0)
        return 3;
    return value >= 0xC0 ? 2 : 1;
}

std::size_t GbkWidth(char byte)
{
    return IsLeadByte(byte) ? 2 : 1;
}

// Converts the whole text, or, where that fails, character by character with a
// replacement for each one that has no counterpart.
std::string ConvertEachCharacter(std::string_view in, const char* from, const char* to,
                                 std::size_t (*widthOf)(char), std::string_view replacement)
{
    if (std::optional<std::string> whole = Convert(in, from, to))
        return *whole;
    std::string out;
    while (!in.empty())
    {
        const std::string_view character = in.substr(0, widthOf(in.front()));
        const std::optional<std::string> converted = Convert(character, from, to);
        out += converted ? std::string_view(*converted) : replacement;
        in.remove_prefix(character.size());
    }
    return out;
}

constexpr std::string_view UTF8_REPLACEMENT = "\xEF\xBF\xBD"; // U+FFFD
constexpr std::string_view GBK_REPLACEMENT = "?";
} // namespace

namespace Gbk
{
std::optional<std::string> ToUtf8(std::string_view gbk)
{
    return Convert(gbk, GBK_CHARSET, UTF8_CHARSET);
}

std::optional<std::string> FromUtf8(std::string_view utf8)
{
    return Convert(utf8, UTF8_CHARSET, GBK_CHARSET);
}

std::string ToUtf8Lossy(std::string_view gbk)
{
    return ConvertEachCharacter(gbk, GBK_CHARSET, UTF8_CHARSET, GbkWidth, UTF8_REPLACEMENT);
}

std::string FromUtf8Lossy(std::string_view utf8)
{
    return ConvertEachCharacter(utf8, UTF8_CHARSET, GBK_CHARSET, Utf8Width, GBK_REPLACEMENT);
}

std::string Literal(std::string_view utf8)
{
    std::optional<std::string> gbk = FromUtf8(utf8);
    assert(gbk && "a source literal that GBK cannot hold");
    return gbk.value_or(std::string());
}

std::string_view Prefix(std::string_view gbk, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < gbk.size())
    {
        const std::size_t width = IsLeadByte(gbk[end]) && end + 1 < gbk.size() ? 2 : 1;
        if (end + width > maxBytes)
            break;
        end += width;
    }
    return gbk.substr(0, end);
}
} // namespace Gbk
