/*
 * Converts between GBK and UTF-8 through iconv and cuts GBK text at character boundaries. ToUtf8,
 * FromUtf8 and Literal all go through Convert, which opens a fresh converter for each call, so no
 * state is shared between calls; Prefix works on the bytes alone, with IsLeadByte deciding whether
 * a byte starts a two-byte character.
 */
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

// Converts in chunks through a 1024-byte buffer: iconv stops with E2BIG whenever the buffer is
// full, the bytes produced so far are appended, and the loop goes on with what is left. Any other
// failure gives nullopt and drops the partial output. An empty input skips the loop and yields an
// empty string, not nullopt.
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

std::string Literal(std::string_view utf8)
{
    std::optional<std::string> gbk = FromUtf8(utf8);
    assert(gbk && "a source literal that GBK cannot hold");
    // With assertions off, an unconvertible literal becomes an empty string.
    return gbk.value_or(std::string());
}

// Steps from the start one character at a time, two bytes for a lead byte that has a byte after
// it, and stops before the first character that would pass maxBytes. With 'A' followed by a
// two-byte character and maxBytes 2 the result is "A", since 1 + 2 > 2. A lead byte as the very
// last byte counts as one byte.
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
