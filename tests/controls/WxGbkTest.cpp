/*
 * Checks that WxGbk converts GBK text to wxString and back unchanged, and that it reports failed
 * conversions as std::nullopt.
 */
#include "controls/WxGbk.h"

#include <gtest/gtest.h>

namespace
{
TEST(WxGbk, ChineseTextBothWays)
{
    const std::string gbk = "\xC6\xAE\xD1\xA9\xD6\xAE\xB6\xAC 12:30"; // 飘雪之冬 12:30
    const wxString shown = wxString::FromUTF8("飘雪之冬 12:30");
    EXPECT_EQ(WxGbk::ToWx(gbk), shown);
    EXPECT_EQ(WxGbk::FromWx(shown), gbk);
    EXPECT_EQ(WxGbk::ToWx(""), wxString()) << "an empty text converts";
}

TEST(WxGbk, TextThatDoesNotConvertIsReported)
{
    EXPECT_EQ(WxGbk::ToWx("\xC6\xAE\xD1"), std::nullopt) << "cut in the middle of a character";
    EXPECT_EQ(WxGbk::FromWx(wxString::FromUTF8("雪😀")), std::nullopt) << "a character GBK lacks";
}
} // namespace
