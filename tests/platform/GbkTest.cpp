/*
 * Checks the GBK conversions in both directions and the GBK-aware cut. Each table row converts GBK
 * to UTF-8 and back, and a failed conversion comes back as nullopt rather than as partial text.
 * Prefix keeps whole characters only.
 */
#include "platform/Gbk.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* what;
    std::string gbk;
    std::string utf8;
};

TEST(Gbk, RoundTripsChineseAndAscii)
{
    const std::vector<Case> cases = {
        {"empty text", "", ""},
        {"ascii", "Tikora 12:30", "Tikora 12:30"},
        {"default skin name", "\xC6\xAE\xD1\xA9\xD6\xAE\xB6\xAC", "飘雪之冬"},
        {"euro sign of code page 936", "\x80", "€"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Gbk::ToUtf8(c.gbk), c.utf8);
        EXPECT_EQ(Gbk::FromUtf8(c.utf8), c.gbk);
    }
}

TEST(Gbk, ReportsTextThatDoesNotConvert)
{
    EXPECT_EQ(Gbk::ToUtf8("ab\xC6"), std::nullopt) << "half a character at the end";
    EXPECT_EQ(Gbk::ToUtf8("\xFF\xFF"), std::nullopt) << "no GBK character";
    EXPECT_EQ(Gbk::FromUtf8("\xE2\x82"), std::nullopt) << "broken UTF-8";
    EXPECT_EQ(Gbk::FromUtf8("😀"), std::nullopt) << "outside GBK";
}

TEST(Gbk, ConvertsLongTextsWhole)
{
    std::string gbk;
    std::string utf8;
    // 3000 characters make 6000 GBK bytes and 9000 UTF-8 bytes, all of which must come through.
    for (int i = 0; i < 3000; ++i)
    {
        gbk += "\xB6\xAC"; // 冬
        utf8 += "冬";
    }
    EXPECT_EQ(Gbk::ToUtf8(gbk), utf8);
    EXPECT_EQ(Gbk::FromUtf8(utf8), gbk);
}
} // namespace

namespace
{
TEST(Gbk, PrefixNeverSplitsACharacter)
{
    struct Case
    {
        const char* what;
        std::string gbk;
        std::size_t maxBytes;
        std::string expected;
    };
    // maxBytes is a byte limit. A two-byte character that would straddle the limit is left out
    // whole, while single bytes, the euro sign among them, are cut one by one.
    const std::vector<Case> cases = {
        {"fits whole", "ab", 19, "ab"},
        {"ascii cut", "abcdef", 4, "abcd"},
        {"room for one and a half", "\xB6\xAC\xB6\xAC", 3, "\xB6\xAC"},
        {"mixed", "a\xB6\xAC" "b\xB6\xAC", 4, "a\xB6\xAC" "b"},
        {"euro sign stands alone", "\x80\x80\x80", 2, "\x80\x80"},
        {"a lone lead byte at the end", "ab\xB6", 19, "ab\xB6"},
        {"nothing", "\xB6\xAC", 1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Prefix only avoids splitting. As the lone lead byte row shows, it does not reject text
        // that already ends in the middle of a character.
        EXPECT_EQ(Gbk::Prefix(c.gbk, c.maxBytes), c.expected);
    }
}
} // namespace
