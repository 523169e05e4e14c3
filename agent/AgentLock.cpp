#include "agent/AgentLock.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace
{
constexpr const char* LOCK_FILE = "tikora-agent.lock";

// The lock file, in a runtime folder that is made when it is missing.
int OpenLockFile(const std::string& path)
{
    if (!Files::MakeFolders(Files::FolderOf(path)))
        return -1;
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}
} // namespace

AgentLock::AgentLock()
    : m_strPath(Folders::TempDirectory() + LOCK_FILE),
      m_fd(OpenLockFile(m_strPath)), m_state(State::Failed)
{
    if (!m_fd.IsOpen())
        return;
    if (flock(m_fd.Get(), LOCK_EX | LOCK_NB) == 0)
        m_state = State::Held;
    else if (errno == EWOULDBLOCK)
        m_state = State::HeldByAnother;
}
