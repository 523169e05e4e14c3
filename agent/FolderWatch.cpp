#include "agent/FolderWatch.h"

#include <algorithm>
#include <cstddef>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{
// A file counts once it is whole: written and closed, or renamed into place. Its creation
// alone does not count, because the agent would read it empty while it is being written.
constexpr std::uint32_t CHANGES = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
} // namespace

FolderWatch::FolderWatch(std::vector<std::string> names)
    : m_fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), m_names(std::move(names))
{
}

bool FolderWatch::Watch(const std::string& folder)
{
    return m_fd.IsOpen() && inotify_add_watch(m_fd.Get(), folder.c_str(), CHANGES | IN_ONLYDIR) >= 0;
}

bool FolderWatch::TakeChanges()
{
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;)
    {
        const ssize_t length = read(m_fd.Get(), buffer, sizeof buffer);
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
