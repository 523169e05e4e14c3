#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one place where text changes encoding. Inside the system a text is a GBK
// (code page 936) byte string; it becomes UTF-8 only where it is shown or meets a
// file name. A conversion fails whole on the first byte sequence that has no
// counterpart, and says so with nullopt: an empty result is an empty text.
namespace Gbk
{
std::optional<std::string> ToUtf8(std::string_view gbk);
std::optional<std::string> FromUtf8(std::string_view utf8);

// For constant tables written as UTF-8 literals in the source, which always convert.
std::string Literal(std::string_view utf8);

// The longest start of a GBK text that holds at most maxBytes bytes and does not end
// in the middle of a two-byte character, for fixed-size fields and capacities.
std::string_view Prefix(std::string_view gbk, std::size_t maxBytes);
} // namespace Gbk
