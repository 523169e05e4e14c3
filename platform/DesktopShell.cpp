#include "platform/DesktopShell.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

extern char** environ;

namespace
{
// The opener may run as long as the browser it starts; a small thread collects its exit
// status so that no finished child is left behind while the user-interface thread runs on.
void ReapInBackground(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}
} // namespace

DesktopShell::DesktopShell(std::string opener) : m_strOpener(std::move(opener)) {}

bool DesktopShell::OpenAddress(const std::string& address)
{
    char* const argv[] = {const_cast<char*>(m_strOpener.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, m_strOpener.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    ReapInBackground(pid);
    return true;
}
