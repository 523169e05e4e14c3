#pragma once

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <sys/types.h>

#include <memory>
#include <string>

// A D-Bus bus of the test's own: a dbus-daemon started for it (no service activation,
// so no real desktop or system service answers) and ended by its process id. For the
// object's lifetime the address variable of its role points to it, so that the code
// under test finds it as the session bus or as the system bus.
class PrivateBus
{
public:
    enum class Role
    {
        Session, // DBUS_SESSION_BUS_ADDRESS: the desktop's notifications
        System,  // DBUS_SYSTEM_BUS_ADDRESS: the time service
    };

    explicit PrivateBus(Role role);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not be started; once set, the bus takes connections.
    const std::string& Address() const { return m_strAddress; }

private:
    TempFolder m_folder;
    pid_t m_pid = -1;
    std::string m_strAddress;
    std::unique_ptr<ScopedEnv> m_env;
};
