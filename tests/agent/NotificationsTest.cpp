#include "agent/Announcer.h"
#include "agent/DesktopNotifications.h"

#include "FakeNotificationService.h"
#include "PrivateBus.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const Notification ALARM{"Tikora 闹钟", "起床", true, "alarm-clock-elapsed"};
const Notification REMINDER{"Tikora 节日提醒", "明天 元旦", false, ""};

// An announcer on the private bus whose popups are only recorded.
struct RecordingPopups
{
    std::vector<std::string> files;
    pid_t nextPid = 4242; // -1: the popup cannot be started

    Announcer MakeAnnouncer()
    {
        return Announcer(Announcer::Ways{DesktopNotifications::Show, [this](const std::string& file) {
                                             files.push_back(file);
                                             return nextPid;
                                         }});
    }
};
} // namespace

TEST(DesktopNotifications, SendsTheApplicationTextsUrgencyAndSound)
{
    PrivateBus bus(PrivateBus::Role::Session);
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    FakeNotificationService service;
    ASSERT_TRUE(service.IsServing());

    ASSERT_TRUE(DesktopNotifications::Show(ALARM));
    ASSERT_TRUE(DesktopNotifications::Show(REMINDER));
    const std::vector<FakeNotificationService::Call> calls = service.WaitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].application, "Tikora");
    EXPECT_EQ(calls[0].summary, "Tikora 闹钟");
    EXPECT_EQ(calls[0].body, "起床");
    EXPECT_EQ(calls[0].urgency, 2); // critical
    EXPECT_EQ(calls[0].sound, "alarm-clock-elapsed");
    EXPECT_EQ(calls[1].summary, "Tikora 节日提醒");
    EXPECT_EQ(calls[1].urgency, 1); // normal
    EXPECT_EQ(calls[1].sound, "");
}

TEST(Announcer, UsesTheChosenWayAndTheOtherWhenItFails)
{
    PrivateBus bus(PrivateBus::Role::Session);
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    RecordingPopups popups;
    Announcer announcer = popups.MakeAnnouncer();

    // No notification service on the bus: the popup shows the message file.
    EXPECT_FALSE(DesktopNotifications::Show(ALARM));
    EXPECT_TRUE(announcer.Announce(ALARM, "/m/alarm.tmg", true));
    EXPECT_EQ(popups.files, std::vector<std::string>{"/m/alarm.tmg"});

    FakeNotificationService service;
    ASSERT_TRUE(service.IsServing());
    // The notification chosen and there: no popup.
    EXPECT_TRUE(announcer.Announce(ALARM, "/m/alarm2.tmg", true));
    EXPECT_EQ(service.WaitForCalls(1).size(), 1u);
    EXPECT_EQ(popups.files.size(), 1u);

    // The popup chosen: it starts, and the notification comes only when it fails.
    EXPECT_TRUE(announcer.Announce(REMINDER, "/m/reminder.tmg", false));
    EXPECT_EQ(popups.files.back(), "/m/reminder.tmg");
    announcer.ProcessEnded(popups.nextPid, 0);
    announcer.ProcessEnded(popups.nextPid, 1); // already collected: nothing more
    EXPECT_EQ(service.WaitForCalls(2, 300).size(), 1u);

    EXPECT_TRUE(announcer.Announce(REMINDER, "/m/reminder2.tmg", false));
    announcer.ProcessEnded(popups.nextPid, 1); // no display
    const std::vector<FakeNotificationService::Call> calls = service.WaitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].summary, "Tikora 节日提醒");

    // A popup that cannot start at all: the notification at once.
    popups.nextPid = -1;
    EXPECT_TRUE(announcer.Announce(REMINDER, "/m/reminder3.tmg", false));
    EXPECT_EQ(service.WaitForCalls(3).size(), 3u);
}
