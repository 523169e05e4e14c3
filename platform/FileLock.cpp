/*
 * Opens the lock file, creating it if needed, then blocks in flock until the exclusive lock is
 * granted, retrying waits that were interrupted. Any failure leaves the descriptor at -1, so
 * IsHeld reports false.
 */
#include "platform/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
constexpr mode_t LOCK_FILE_MODE = 0666; // narrowed by the umask
} // namespace

FileLock::FileLock(const std::string& lockPath)
    : m_fd(open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE))
{
    if (m_fd < 0)
        return;
    int rc;
    do
        rc = flock(m_fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0)
    {
        close(m_fd);
        m_fd = -1;
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        close(m_fd); // releases the lock
}
