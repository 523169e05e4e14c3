#pragma once

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <sys/types.h>

#include <memory>
#include <string>

// A session bus of the test's own: a dbus-daemon started for it (no service activation,
// so no real desktop service answers) and ended by its process id, with
// DBUS_SESSION_BUS_ADDRESS pointing to it for the object's lifetime.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon could not be started.
    const std::string& Address() const { return m_strAddress; }

private:
    TempFolder m_folder;
    pid_t m_pid = -1;
    std::string m_strAddress;
    std::unique_ptr<ScopedEnv> m_env;
};
