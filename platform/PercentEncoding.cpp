/*
 * Percent-encodes bytes, leaving the choice of bytes that stand for themselves to a predicate;
 * IsUnreserved is one such predicate for Encode.
 */
#include "platform/PercentEncoding.h"

namespace
{
constexpr char ESCAPE = '%';
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
} // namespace

namespace PercentEncoding
{
bool IsUnreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::string Encode(std::string_view text, bool (*keep)(unsigned char))
{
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
        encoded += ESCAPE;
        // High nibble first, then low: a space, 0x20, becomes "%20".
        encoded += HEX_DIGITS[byte >> 4];
        encoded += HEX_DIGITS[byte & 0x0F];
    }
    return encoded;
}
} // namespace PercentEncoding
