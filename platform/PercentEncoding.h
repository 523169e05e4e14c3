#pragma once

#include <string>
#include <string_view>

// Percent-encoding of URL bytes: a byte that must not stand for itself is written as "%"
// and its two upper-case hexadecimal digits. It works on bytes, whatever the text's
// encoding, so a GBK text goes over as its GBK bytes.
namespace PercentEncoding
{
// RFC 3986's unreserved characters A-Z a-z 0-9 - . _ ~, which never need an escape.
bool IsUnreserved(unsigned char byte);

// The text with every byte for which keep() answers false written as %XX.
std::string Encode(std::string_view text, bool (*keep)(unsigned char));
} // namespace PercentEncoding
