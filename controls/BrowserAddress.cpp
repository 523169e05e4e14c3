#include "controls/BrowserAddress.h"

#include "platform/Gbk.h"

#include <optional>

namespace
{
constexpr const char* FILE_SCHEME = "file://";
constexpr char PATH_SEPARATOR = '/';

// RFC 3986's unreserved characters, which never need an escape.
bool IsUnreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~';
}

// The text with every byte for which keep() is false written as %XX.
template <typename Keep>
std::string PercentEncode(const std::string& text, Keep keep)
{
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (keep(byte))
        {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += HEX_DIGITS[byte >> 4];
        encoded += HEX_DIGITS[byte & 0x0F];
    }
    return encoded;
}
} // namespace

std::string BrowserAddress(const std::string& target)
{
    if (!target.empty() && target.front() == PATH_SEPARATOR)
        return FILE_SCHEME + PercentEncode(target, [](unsigned char byte) {
                   return IsUnreserved(byte) || byte == PATH_SEPARATOR;
               });
    if (std::optional<std::string> utf8 = Gbk::ToUtf8(target))
        return *utf8;
    return PercentEncode(target, [](unsigned char byte) { return byte < 0x80; });
}
