/*
 * Starts the message popup in a forked child, but only when DISPLAY or WAYLAND_DISPLAY is
 * non-empty. The program file next to the agent's own executable is used when it is executable;
 * otherwise execlp searches PATH for the bare name.
 */
#include "agent/PopupLauncher.h"

#include "agent/SignalEvents.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <cstdlib>

#include <unistd.h>

namespace
{
constexpr const char* PROGRAM = "tikora";
constexpr const char* MESSAGE_OPTION = "--message";

bool HasDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return true;
    return false;
}

std::string Program()
{
    const std::string beside = Files::FolderOf(Folders::OwnExecutable()) + "/" + PROGRAM;
    return access(beside.c_str(), X_OK) == 0 ? beside : PROGRAM;
}
} // namespace

namespace PopupLauncher
{
pid_t Start(const std::string& messageFile)
{
    if (!HasDisplay())
        return -1;
    const std::string program = Program();
    const pid_t pid = fork();
    if (pid == 0)
    {
        // The blocked signal mask survives exec, so without this the popup would never receive
        // SIGTERM and the other watched signals.
        SignalEvents::UnblockInChild();
        execlp(program.c_str(), program.c_str(), MESSAGE_OPTION, messageFile.c_str(), static_cast<char*>(nullptr));
        // _exit skips the parent's atexit handlers and stdio buffers copied into the child; 127
        // reports an exec that failed.
        _exit(127);
    }
    return pid;
}
} // namespace PopupLauncher
