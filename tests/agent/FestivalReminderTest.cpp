/*
 * Tests FestivalReminderText. For a scope (TXFLAG) and a lead in days (TXTIME), it gives a word
 * for the day, the target date in Gregorian and lunar form, and the names of the festivals that
 * fall on it. It gives nullopt when the options choose no reminder or no chosen festival falls on
 * that day.
 */
#include "agent/FestivalReminder.h"

#include "calendar/FestivalList.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FestivalReminder, NamesTheDayItsDatesAndTheFestivalsOfTheChosenScope)
{
    FestivalList festivals;
    for (const char* line : {"12,25,圣诞节,1,0", "1,1,元旦,1,1", "2,28,月末节,1,1", "11,17,农历节,2,1"})
        festivals.AddLine(Gbk::Literal(line));

    struct Case
    {
        const char* name;
        int scope; // TXFLAG
        int lead;  // TXTIME
        GregorianDate today;
        const char* text; // nullptr: no reminder
    };
    // The target is today plus the lead: 2026-12-30 plus 2 crosses into 1 January, and 2027-02-27
    // plus 1 is 28 February. With scope 1 on 25 December, both names still appear, because the
    // case name says the last match there, the lunar festival, is important.
    const std::vector<Case> cases = {
        {"tomorrow, all festivals", 0, 1, {2026, 12, 24}, "明天 12月25日 农历十一月十七 圣诞节农历节"},
        {"tomorrow, important only: the last match is", 1, 1, {2026, 12, 24}, "明天 12月25日 农历十一月十七 圣诞节农历节"},
        {"on the day", 0, 0, {2026, 12, 25}, "今天 12月25日 农历十一月十七 圣诞节农历节"},
        {"two days ahead across the year's end", 1, 2, {2026, 12, 30}, "后天 1月1日 农历十一月廿四 元旦"},
        {"one day ahead across a month's end", 0, 1, {2027, 2, 27}, "明天 2月28日 农历一月廿三 月末节"},
        {"nothing that day", 0, 1, {2026, 12, 25}, nullptr},
        {"TXFLAG 2: none", 2, 1, {2026, 12, 24}, nullptr},
        {"TXFLAG -1: none", -1, 1, {2026, 12, 24}, nullptr},
        {"TXTIME -1: none", 0, -1, {2026, 12, 26}, nullptr},
        {"TXTIME 3: none", 0, 3, {2026, 12, 22}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AgentOptions options;
        options.festivalScope = c.scope;
        options.festivalLead = c.lead;
        const std::optional<std::string> text = FestivalReminderText(options, c.today, festivals);
        if (c.text == nullptr)
            EXPECT_FALSE(text.has_value());
        else
            EXPECT_EQ(Gbk::ToUtf8(text.value_or("")).value_or("?"), c.text);
    }

    // A festival that is not important is left out of the important ones' reminder.
    AgentOptions important;
    important.festivalLead = 1;
    FestivalList plain;
    plain.AddLine(Gbk::Literal("12,25,圣诞节,1,0"));
    // On 25 December only 圣诞节 falls on the target day. Its last field is 0, so the reminder that
    // `important` asks for finds nothing to name.
    EXPECT_FALSE(FestivalReminderText(important, {2026, 12, 24}, plain).has_value());
}
