/*
 * Builds the web engine's address: a local path becomes a percent-encoded file URL, other text
 * goes from GBK to UTF-8, or else has its non-ASCII bytes escaped.
 */
#include "controls/BrowserAddress.h"

#include "platform/Gbk.h"
#include "platform/PercentEncoding.h"

#include <optional>

namespace
{
constexpr const char* FILE_SCHEME = "file://";
constexpr char PATH_SEPARATOR = '/';
} // namespace

std::string BrowserAddress(const std::string& target)
{
    if (!target.empty() && target.front() == PATH_SEPARATOR)
        return FILE_SCHEME + PercentEncoding::Encode(target, [](unsigned char byte) {
                   return PercentEncoding::IsUnreserved(byte) || byte == PATH_SEPARATOR;
               });
    if (std::optional<std::string> utf8 = Gbk::ToUtf8(target))
        return *utf8;
    return PercentEncoding::Encode(target, [](unsigned char byte) { return byte < 0x80; });
}
