#pragma once

#include "agent/DesktopNotifications.h"

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

// Brings an alarm or a reminder to the user the way the settings choose (MSGFLAG): the
// desktop's notification, or the program's popup with the message file. When the chosen
// way fails (no notification service; no display, or a popup that ends in failure) the
// other one is used, so that nothing is lost.
class Announcer
{
public:
    struct Ways
    {
        std::function<bool(const Notification&)> notify;
        // A popup's process id, -1 when it cannot be started.
        std::function<pid_t(const std::string& messageFile)> startPopup;
    };

    // The desktop's service and `tikora --message`.
    Announcer();
    explicit Announcer(Ways ways);

    // False when neither way could be started.
    bool Announce(const Notification& notification, const std::string& messageFile, bool byNotification);
    // A process ended: when it was a popup of ours that failed, its notification is shown.
    void ProcessEnded(pid_t pid, int exitStatus);

private:
    bool StartPopup(const Notification& notification, const std::string& messageFile);

    Ways m_ways;
    std::map<pid_t, Notification> m_popups; // running popups, with what to show if they fail
};
