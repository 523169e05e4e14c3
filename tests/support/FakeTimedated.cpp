/*
 * Plays systemd's timedate1 service on a private system bus. The constructor connects to the
 * PrivateBus address, registers SetTime on the service object and requests the name; IsReady is
 * true only if every step worked. Each SetTime is added to requests at once. Its answer is queued
 * on the GLib main loop with g_timeout_add, so it goes out after the delay and only while that
 * loop runs. The destructor unregisters the object and closes the connection.
 */
#include "FakeTimedated.h"

#include <gio/gio.h>

namespace
{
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

struct Answer
{
    FakeTimedated* service;
    GDBusMethodInvocation* invocation;
    // This points at the service's refusal text, which is read only when the answer goes out.
    const std::string* refusal;
};
} // namespace

FakeTimedated::FakeTimedated(int answerDelayMs, std::string refusal)
    : m_nDelayMs(answerDelayMs), m_strRefusal(std::move(refusal))
{
    m_bReady = Connect() && OwnService();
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
}

bool FakeTimedated::Connect()
{
    // With no bus address there is nothing to connect to, and IsReady stays false.
    if (m_bus.Address().empty())
        return false;
    // The message-bus flag makes GLib register with the daemon, which gives the connection a
    // unique name and lets it request SERVICE.
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    m_connection =
        g_dbus_connection_new_for_address_sync(m_bus.Address().c_str(), flags, nullptr, nullptr, nullptr);
    return m_connection != nullptr;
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
            // The Answer is allocated here and deleted by the callback. The callback returns
            // G_SOURCE_REMOVE, so each request gets exactly one reply.
            g_timeout_add(static_cast<guint>(service->m_nDelayMs), [](gpointer pending) -> gboolean {
                auto* answer = static_cast<Answer*>(pending);
                // An empty refusal replies with no values; any other text becomes an AccessDenied
                // error carrying that text.
                if (answer->refusal->empty())
                    g_dbus_method_invocation_return_value(answer->invocation, nullptr);
                else
                    g_dbus_method_invocation_return_dbus_error(answer->invocation, ACCESS_DENIED,
                                                               answer->refusal->c_str());
                // answers counts both kinds of reply.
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
    // INTERFACE_XML declares one interface, taken here as interfaces[0], and this becomes the data
    // the handler receives.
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
    // With flags 0, RequestName answers 1 only when this connection became the primary owner. Any
    // other answer, such as being queued behind another owner, leaves IsReady false.
    return result == PRIMARY_OWNER;
}
