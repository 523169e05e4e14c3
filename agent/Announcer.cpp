/*
 * Announces a message either by desktop notification or by a popup process, and falls back to the
 * other way when the chosen one cannot start. Each started popup is kept by its process id with
 * its notification, so a failed exit reported through ProcessEnded still shows the notification.
 */
#include "agent/Announcer.h"

#include "agent/PopupLauncher.h"

Announcer::Announcer() : Announcer(Ways{DesktopNotifications::Show, PopupLauncher::Start})
{
}

Announcer::Announcer(Ways ways) : m_ways(std::move(ways))
{
}

bool Announcer::Announce(const Notification& notification, const std::string& messageFile, bool byNotification)
{
    if (byNotification)
        return m_ways.notify(notification) || StartPopup(notification, messageFile);
    return StartPopup(notification, messageFile) || m_ways.notify(notification);
}

void Announcer::ProcessEnded(pid_t pid, int exitStatus)
{
    const auto popup = m_popups.find(pid);
    if (popup == m_popups.end())
        return;
    if (exitStatus != 0)
        m_ways.notify(popup->second);
    m_popups.erase(popup);
}

bool Announcer::StartPopup(const Notification& notification, const std::string& messageFile)
{
    if (messageFile.empty()) // the message could not be recorded: nothing to show
        return false;
    const pid_t pid = m_ways.startPopup(messageFile);
    if (pid <= 0)
        return false;
    m_popups.emplace(pid, notification);
    return true;
}
