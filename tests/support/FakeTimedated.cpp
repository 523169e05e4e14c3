#include "FakeTimedated.h"

#include <gio/gio.h>

#include <csignal>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr const char* DAEMON = "dbus-daemon";
constexpr const char* SERVICE = "org.freedesktop.timedate1";
constexpr const char* OBJECT = "/org/freedesktop/timedate1";
constexpr const char* ACCESS_DENIED = "org.freedesktop.DBus.Error.AccessDenied";
constexpr const char* INTERFACE_XML = R"(<node>
  <interface name="org.freedesktop.timedate1">
    <method name="SetTime">
      <arg name="usec_utc" type="x" direction="in"/>
      <arg name="relative" type="b" direction="in"/>
      <arg name="interactive" type="b" direction="in"/>
    </method>
  </interface>
</node>)";

// A bus that lets everyone own and call anything, on a socket in the folder.
std::string BusConfig(const std::string& socket)
{
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <listen>unix:path=" + socket + "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\"/>\n"
           "    <allow receive_sender=\"*\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

constexpr int BUS_START_TRIES = 100;
constexpr auto BUS_START_PAUSE = std::chrono::milliseconds(50);

struct Answer
{
    FakeTimedated* service;
    GDBusMethodInvocation* invocation;
    const std::string* refusal;
};
} // namespace

FakeTimedated::FakeTimedated(int answerDelayMs, std::string refusal)
    : m_nDelayMs(answerDelayMs), m_strRefusal(std::move(refusal))
{
    m_bReady = StartBus() && OwnService();
}

FakeTimedated::~FakeTimedated()
{
    if (m_connection != nullptr)
    {
        if (m_nObject != 0)
            g_dbus_connection_unregister_object(m_connection, m_nObject);
        g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
        g_object_unref(m_connection);
    }
    if (m_daemon > 0)
    {
        kill(m_daemon, SIGTERM);
        waitpid(m_daemon, nullptr, 0);
    }
}

bool FakeTimedated::StartBus()
{
    const std::string socket = m_folder.PathOf("system_bus_socket");
    const std::string config = m_folder.Write("bus.conf", BusConfig(socket));
    m_strAddress = "unix:path=" + socket;
    const std::string configArgument = "--config-file=" + config;
    m_daemon = fork();
    if (m_daemon == 0)
    {
        // Its complaints (it may not raise its descriptor limit) are no test's business.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execlp(DAEMON, DAEMON, configArgument.c_str(), "--nofork", "--nopidfile", nullptr);
        _exit(127);
    }
    if (m_daemon < 0)
        return false;
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    for (int tries = 0; tries < BUS_START_TRIES && m_connection == nullptr; ++tries)
    {
        if (access(socket.c_str(), F_OK) == 0)
            m_connection = g_dbus_connection_new_for_address_sync(m_strAddress.c_str(), flags, nullptr, nullptr,
                                                                  nullptr);
        if (m_connection == nullptr)
            std::this_thread::sleep_for(BUS_START_PAUSE);
    }
    if (m_connection == nullptr)
        return false;
    m_systemBus = std::make_unique<ScopedEnv>("DBUS_SYSTEM_BUS_ADDRESS", m_strAddress.c_str());
    return true;
}

bool FakeTimedated::OwnService()
{
    static const GDBusInterfaceVTable vtable = {
        [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
           GDBusMethodInvocation* invocation, gpointer data) {
            auto* service = static_cast<FakeTimedated*>(data);
            gint64 usec = 0;
            gboolean relative = FALSE;
            gboolean interactive = FALSE;
            g_variant_get(parameters, "(xbb)", &usec, &relative, &interactive);
            service->requests.push_back(usec);
            g_timeout_add(static_cast<guint>(service->m_nDelayMs), [](gpointer pending) -> gboolean {
                auto* answer = static_cast<Answer*>(pending);
                if (answer->refusal->empty())
                    g_dbus_method_invocation_return_value(answer->invocation, nullptr);
                else
                    g_dbus_method_invocation_return_dbus_error(answer->invocation, ACCESS_DENIED,
                                                               answer->refusal->c_str());
                ++answer->service->answers;
                delete answer;
                return G_SOURCE_REMOVE;
            }, new Answer{service, invocation, &service->m_strRefusal});
        },
        nullptr,
        nullptr,
        {},
    };
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
    m_nObject = g_dbus_connection_register_object(m_connection, OBJECT, node->interfaces[0], &vtable, this, nullptr,
                                                  nullptr);
    g_dbus_node_info_unref(node);
    if (m_nObject == 0)
        return false;

    constexpr guint32 PRIMARY_OWNER = 1; // the answer of RequestName when the name is ours
    GVariant* reply = g_dbus_connection_call_sync(
        m_connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", SERVICE, 0u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply == nullptr)
        return false;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    return result == PRIMARY_OWNER;
}
