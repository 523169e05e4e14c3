#include "platform/Clock.h"
#include "platform/SystemClock.h"

#include "FakeClock.h"
#include "ScopedEnv.h"

#include <ctime>

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(Clock, WorksOutTheWeekday)
{
    struct Case
    {
        int year, month, day;
        int weekday; // 0 = Sunday
    };
    const std::vector<Case> cases = {
        {1970, 1, 1, 4},  // the epoch, a Thursday
        {2000, 1, 1, 6},  // Saturday
        {2000, 2, 29, 2}, // leap day of a year divisible by 400
        {2024, 3, 1, 5},  // after a leap February
        {2049, 12, 31, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(MakeLocalTime(c.year, c.month, c.day, 0, 0, 0).weekday, c.weekday);
    }
}

TEST(Clock, KnowsWhichTimesExist)
{
    struct Case
    {
        const char* what;
        LocalTime time;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"ordinary", MakeLocalTime(2024, 5, 17, 10, 20, 30), true},
        {"last second of a day", MakeLocalTime(2023, 12, 31, 23, 59, 59), true},
        {"leap day", MakeLocalTime(2024, 2, 29, 0, 0, 0), true},
        {"no leap day in 2100", MakeLocalTime(2100, 2, 29, 0, 0, 0), false},
        {"month 13", MakeLocalTime(2024, 13, 1, 0, 0, 0), false},
        {"month 0", MakeLocalTime(2024, 0, 1, 0, 0, 0), false},
        {"April 31", MakeLocalTime(2024, 4, 31, 0, 0, 0), false},
        {"hour 24", MakeLocalTime(2024, 5, 17, 24, 0, 0), false},
        {"minute 60", MakeLocalTime(2024, 5, 17, 0, 60, 0), false},
        {"second 60", MakeLocalTime(2024, 5, 17, 0, 0, 60), false},
        {"before 1970", MakeLocalTime(1969, 12, 31, 23, 59, 59), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsValidLocalTime(c.time), c.valid);
    }
}

// What the system clock hands to the time service: the local time in the zone's own
// offset, and nothing for a time that does not exist.
TEST(Clock, SystemClockCountsSecondsInTheLocalZone)
{
    struct Case
    {
        const char* zone; // POSIX zone rules, which need no zone database
        LocalTime time;
        std::optional<std::int64_t> seconds;
    };
    const std::vector<Case> cases = {
        {"UTC0", MakeLocalTime(1970, 1, 1, 0, 0, 0), 0},
        {"UTC0", MakeLocalTime(2024, 5, 17, 10, 20, 30), 1715941230},
        {"CST-8", MakeLocalTime(2024, 5, 17, 18, 20, 30), 1715941230},
        {"CST-8", MakeLocalTime(2024, 3, 1, 7, 59, 59), 1709251199}, // the day after a leap day
        {"UTC0", MakeLocalTime(2024, 13, 1, 0, 0, 0), std::nullopt},
        {"UTC0", MakeLocalTime(2023, 2, 29, 0, 0, 0), std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.time.year) + "-" +
                     std::to_string(c.time.month) + "-" + std::to_string(c.time.day));
        ScopedEnv zone("TZ", c.zone);
        tzset();
        EXPECT_EQ(SecondsSinceEpoch(c.time), c.seconds);
    }
    tzset();
}

TEST(Clock, SystemClockGivesAValidLocalTime)
{
    const LocalTime now = CurrentClock().Now();
    EXPECT_TRUE(IsValidLocalTime(now));
    EXPECT_EQ(now.weekday, MakeLocalTime(now.year, now.month, now.day, 0, 0, 0).weekday);
}

// Puts the system clock back however the test ends.
class FakeClockTest : public ::testing::Test
{
protected:
    void TearDown() override { SetCurrentClock(nullptr); }
};

TEST_F(FakeClockTest, StandsInForTheSystemClock)
{
    FakeClock fake(MakeLocalTime(2024, 5, 17, 10, 20, 30));
    SetCurrentClock(&fake);
    EXPECT_EQ(CurrentClock().Now(), MakeLocalTime(2024, 5, 17, 10, 20, 30));

    // Setting takes the new time and works out its weekday; an impossible time is refused,
    // and the outcome is told at once.
    std::vector<ClockSetting> outcomes;
    const auto record = [&](const ClockSetting& outcome) { outcomes.push_back(outcome); };
    CurrentClock().SetLocalTime({2024, 5, 18, 0, 9, 8, 7}, record);
    EXPECT_EQ(CurrentClock().Now(), MakeLocalTime(2024, 5, 18, 9, 8, 7));
    CurrentClock().SetLocalTime(MakeLocalTime(2024, 13, 1, 0, 0, 0), record);
    EXPECT_EQ(CurrentClock().Now(), MakeLocalTime(2024, 5, 18, 9, 8, 7));

    fake.RefuseSetting();
    CurrentClock().SetLocalTime(MakeLocalTime(2025, 1, 1, 0, 0, 0), record);
    EXPECT_EQ(CurrentClock().Now(), MakeLocalTime(2024, 5, 18, 9, 8, 7));
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].set);
    EXPECT_FALSE(outcomes[1].set);
    EXPECT_EQ(outcomes[1].reason, INVALID_TIME_REASON);
    EXPECT_FALSE(outcomes[2].set);
    EXPECT_EQ(outcomes[2].reason, FakeClock::REFUSAL_REASON);

    fake.SetNow(MakeLocalTime(2024, 5, 18, 23, 59, 59));
    EXPECT_EQ(CurrentClock().Now().second, 59);

    SetCurrentClock(nullptr);
    EXPECT_NE(&CurrentClock(), &fake);
}
} // namespace
