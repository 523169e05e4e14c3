#include "PrivateBus.h"

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A bus that lets every client own and call every name, and starts nothing.
constexpr const char* CONFIG =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
    "<allow receive_sender=\"*\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";

const char* AddressVariable(PrivateBus::Role role)
{
    return role == PrivateBus::Role::Session ? "DBUS_SESSION_BUS_ADDRESS" : "DBUS_SYSTEM_BUS_ADDRESS";
}
} // namespace

PrivateBus::PrivateBus(Role role)
{
    const std::string config = m_folder.Write("bus.conf", CONFIG);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0)
    {
        dup2(output[1], STDOUT_FILENO);
        // Its complaints (it may not raise its descriptor limit) are no test's business.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execlp("dbus-daemon", "dbus-daemon", ("--config-file=" + config).c_str(), "--nofork", "--nopidfile",
               "--print-address=1", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    // The daemon prints its address once it listens.
    char c = 0;
    while (read(output[0], &c, 1) == 1 && c != '\n')
        m_strAddress += c;
    close(output[0]);
    if (!m_strAddress.empty())
        m_env = std::make_unique<ScopedEnv>(AddressVariable(role), m_strAddress.c_str());
}

PrivateBus::~PrivateBus()
{
    m_env.reset();
    if (m_pid > 0)
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}
