#include "agent/FolderWatch.h"

#include <algorithm>
#include <cstddef>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
constexpr std::uint32_t CHANGES = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;
} // namespace

FolderWatch::FolderWatch(std::vector<std::string> names)
    : m_fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), m_names(std::move(names))
{
}

FolderWatch::~FolderWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool FolderWatch::Watch(const std::string& folder)
{
    return m_fd >= 0 && inotify_add_watch(m_fd, folder.c_str(), CHANGES | IN_ONLYDIR) >= 0;
}

bool FolderWatch::TakeChanges()
{
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;)
    {
        const ssize_t length = read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            return changed;
        for (ssize_t offset = 0; offset < length;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0 && std::find(m_names.begin(), m_names.end(), event->name) != m_names.end())
                changed = true;
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}
