#pragma once

#include <string>

// One notification of the desktop, texts in UTF-8 as the bus carries them.
struct Notification
{
    std::string summary;
    std::string body;
    bool critical = false; // urgency critical (an alarm), else normal
    std::string sound;     // a sound theme's event name, or empty for none
};

// The desktop's notification service (org.freedesktop.Notifications) on the session bus.
namespace DesktopNotifications
{
constexpr const char* APPLICATION = "Tikora";

// Shows the notification; false when there is no session bus, no service on it, or it
// refuses.
bool Show(const Notification& notification);
} // namespace DesktopNotifications
