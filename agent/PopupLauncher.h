#pragma once

#include <sys/types.h>

#include <string>

// Starts the program's own message popup for a message file: `tikora --message FILE`,
// the tikora beside the agent's own program file, else the one on PATH.
namespace PopupLauncher
{
// The started popup's process id; -1 when there is no display to show it on or it
// cannot be started. The popup's end is the caller's to collect (SIGCHLD).
pid_t Start(const std::string& messageFile);
} // namespace PopupLauncher
