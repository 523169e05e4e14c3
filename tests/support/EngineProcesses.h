#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// The names of the web engine's helper processes (WebKitWebProcess, WebKitNetworkProcess,
// which name themselves "WebKit...", cut to the kernel's 15 characters) that descend from
// a process.
std::vector<std::string> EngineHelpersOf(pid_t ancestor);
