#include "platform/DesktopShell.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

extern char** environ;

namespace
{
// Descriptors below this one are standard input, output and error.
constexpr int FIRST_INHERITED_DESCRIPTOR = 3;

// A child may run as long as the browser it starts, or for good; a small thread collects
// its exit status so that no finished child is left behind while the user-interface
// thread runs on.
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

bool DesktopShell::StartProgram(const std::string& program)
{
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, FIRST_INHERITED_DESCRIPTOR);

    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (started)
        ReapInBackground(pid);
    return started;
}
