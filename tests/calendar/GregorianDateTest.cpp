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

TEST(GregorianDate, ReadsIsoTextOfTheFormYYYYMMDDOnly)
{
    struct Case
    {
        std::string text;
        std::optional<GregorianDate> date;
    };
    const std::vector<Case> cases = {
        {"2026-02-15", GregorianDate{2026, 2, 15}},
        {"0005-01-02", GregorianDate{5, 1, 2}},
        // the form alone is read: whether the date exists is the caller's question
        {"2025-02-29", GregorianDate{2025, 2, 29}},
        {"2025-2-28", std::nullopt},
        {"2025-02-28 ", std::nullopt},
        {"2025/02/28", std::nullopt},
        {"+025-02-28", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::optional<GregorianDate> date = GregorianDate::FromIsoText(c.text);
        ASSERT_EQ(date.has_value(), c.date.has_value());
        if (date)
        {
            EXPECT_EQ(date->IsoText(), c.date->IsoText());
        }
    }
}
