#include "calendar/GregorianDate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GregorianDate, WritesIsoTextAsYYYYMMDD)
{
    struct Case
    {
        GregorianDate date;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{2024, 9, 17}, "2024-09-17"},
        {{1900, 1, 31}, "1900-01-31"},
        {{9999, 12, 31}, "9999-12-31"},
        // short years are padded to four digits, as "%04d" pads them
        {{5, 1, 2}, "0005-01-02"},
        {{999, 10, 10}, "0999-10-10"},
        // a number that is no date is still written as "%04d-%02d-%02d" writes it
        {{-5, 13, 0}, "-005-13-00"},
        {{12345, 100, -1}, "12345-100--1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.date.IsoText(), c.text);
    }
}
