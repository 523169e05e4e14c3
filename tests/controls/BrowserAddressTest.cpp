/*
 * Checks BrowserAddress against a table of targets. A local path becomes a file URL, with each
 * byte outside the unreserved characters and '/' percent-escaped. Any other address is converted
 * from GBK to UTF-8 with its reserved characters left alone. A byte that is not valid GBK is
 * escaped, and an empty target gives an empty result.
 */
#include "controls/BrowserAddress.h"

#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One row of the table: a label for SCOPED_TRACE, the text passed in, and the exact string
// expected back.
struct AddressCase
{
    const char* what;
    std::string target;
    std::string expected;
};

TEST(BrowserAddress, MakesFileUrlsOfPathsAndUnicodeOfAddresses)
{
    const std::vector<AddressCase> cases = {
        // local paths: every byte outside the unreserved characters and '/' escaped
        {"plain path", "/tmp/tikora/tikoratemp.html", "file:///tmp/tikora/tikoratemp.html"},
        {"space, hash, percent, question mark", "/tmp/a b/#1%?.html",
         "file:///tmp/a%20b/%231%25%3F.html"},
        {"UTF-8 file name", "/home/\xE5\xBC\xA0/vvinfo.html", "file:///home/%E5%BC%A0/vvinfo.html"},
        // addresses: GBK text handed over as UTF-8, reserved characters untouched
        {"ASCII address", "http://example.invalid/v11/today.php?vv=guest&x=1#top",
         "http://example.invalid/v11/today.php?vv=guest&x=1#top"},
        {"GBK address", Gbk::Literal("http://example.invalid/消息?q=你好"),
         "http://example.invalid/消息?q=你好"},
        {"not valid GBK", "http://example.invalid/\x81\x20x", "http://example.invalid/%81 x"},
        {"empty", "", ""},
    };
    for (const AddressCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BrowserAddress(c.target), c.expected);
    }
}
} // namespace
