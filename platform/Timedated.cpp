#include "platform/Timedated.h"

#include <gio/gio.h>

#include <memory>
#include <utility>

namespace
{
constexpr const char* SERVICE = "org.freedesktop.timedate1";
constexpr const char* OBJECT = "/org/freedesktop/timedate1";
constexpr const char* INTERFACE = "org.freedesktop.timedate1";
constexpr const char* SET_TIME = "SetTime";
constexpr const char* SET_TIME_SIGNATURE = "(xbb)"; // usec, relative, interactive

// Long enough for a user to read the desktop's password prompt and answer it.
constexpr int AUTHORISATION_TIMEOUT_MS = 120 * 1000;

// One call on its way: the time asked for and who learns the outcome.
struct Request
{
    std::int64_t usec;
    Timedated::Done done;
};

struct ErrorFree
{
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

// The errors that say nobody is there to answer, as opposed to an answer of no.
bool NobodyAnswers(const GError* error)
{
    return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_SERVER) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_DISCONNECTED) ||
           g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CLOSED);
}

void OnReplied(GObject* source, GAsyncResult* async, gpointer data)
{
    const std::unique_ptr<Request> request(static_cast<Request*>(data));
    auto* connection = G_DBUS_CONNECTION(source);
    GError* rawError = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(connection, async, &rawError);
    const Error error(rawError);
    // The connection was this call's alone.
    g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
    g_object_unref(connection);
    if (reply != nullptr)
    {
        g_variant_unref(reply);
        return request->done(Timedated::Result::Set, {});
    }
    const Timedated::Result result = NobodyAnswers(error.get()) ? Timedated::Result::Unavailable
                                                                : Timedated::Result::Refused;
    g_dbus_error_strip_remote_error(error.get());
    request->done(result, error->message);
}

void OnConnected(GObject*, GAsyncResult* async, gpointer data)
{
    GError* rawError = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_finish(async, &rawError);
    const Error error(rawError);
    if (connection == nullptr)
    {
        const std::unique_ptr<Request> request(static_cast<Request*>(data));
        return request->done(Timedated::Result::Unavailable, {});
    }
    const auto* request = static_cast<const Request*>(data);
    const gboolean relative = FALSE;
    const gboolean interactive = TRUE;
    // Newer services take the permission to ask the user from the message's flag, older
    // ones from the call's own "interactive" argument: give both.
    g_dbus_connection_call(connection, SERVICE, OBJECT, INTERFACE, SET_TIME,
                           g_variant_new(SET_TIME_SIGNATURE, static_cast<gint64>(request->usec), relative,
                                         interactive),
                           nullptr, G_DBUS_CALL_FLAGS_ALLOW_INTERACTIVE_AUTHORIZATION, AUTHORISATION_TIMEOUT_MS,
                           nullptr, OnReplied, data);
}
} // namespace

namespace Timedated
{
void SetTime(std::int64_t usecSinceEpoch, Done done)
{
    GError* rawError = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &rawError);
    const Error error(rawError);
    if (address == nullptr)
        return done(Result::Unavailable, {});
    // A connection of the call's own: the shared system bus connection of GLib would end
    // the process when the bus goes away.
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    g_dbus_connection_new_for_address(address, flags, nullptr, nullptr, OnConnected,
                                      new Request{usecSinceEpoch, std::move(done)});
    g_free(address);
}
} // namespace Timedated
