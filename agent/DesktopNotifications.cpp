/*
 * Sends one Notify call to the notification service on the user's session bus and waits for its
 * reply. The bus, call, error and reply are each put into an SdBus holder as soon as they exist.
 */
#include "agent/DesktopNotifications.h"

#include "platform/SdBusHandles.h"

#include <cstdint>

namespace
{
constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";
constexpr const char* NOTIFY = "Notify";
constexpr const char* ICON = "tikora";
constexpr const char* URGENCY = "urgency";
constexpr const char* SOUND_NAME = "sound-name";
constexpr std::uint8_t URGENCY_NORMAL = 1;
constexpr std::uint8_t URGENCY_CRITICAL = 2;
constexpr std::uint32_t NEW_NOTIFICATION = 0;   // replaces_id: replaces none
constexpr std::int32_t SERVER_TIMEOUT = -1;     // expiry as the desktop's service decides
// A service started by bus activation may take a moment; an alarm waits no longer.
constexpr std::uint64_t CALL_TIMEOUT_USEC = 10ULL * 1000 * 1000;

int AppendHints(sd_bus_message* call, const Notification& notification)
{
    // Alarms get critical urgency. The hints dictionary gets one entry, or two with the sound name
    // when a sound is given.
    const std::uint8_t urgency = notification.critical ? URGENCY_CRITICAL : URGENCY_NORMAL;
    if (notification.sound.empty())
        return sd_bus_message_append(call, "a{sv}", 1, URGENCY, "y", urgency);
    return sd_bus_message_append(call, "a{sv}", 2, URGENCY, "y", urgency, SOUND_NAME, "s",
                                 notification.sound.c_str());
}
} // namespace

namespace DesktopNotifications
{
bool Show(const Notification& notification)
{
    sd_bus* rawBus = nullptr;
    if (sd_bus_open_user(&rawBus) < 0)
        return false;
    const SdBus::Bus bus(rawBus);

    sd_bus_message* rawCall = nullptr;
    if (sd_bus_message_new_method_call(bus.get(), &rawCall, SERVICE, OBJECT, INTERFACE, NOTIFY) < 0)
        return false;
    const SdBus::Message call(rawCall);
    // The arguments follow Notify's signature: app name, replaces id, icon, summary, body and an
    // empty actions array (count 0), then the hints and the timeout. The three appends must stay
    // in this order.
    if (sd_bus_message_append(call.get(), "susssas", APPLICATION, NEW_NOTIFICATION, ICON,
                              notification.summary.c_str(), notification.body.c_str(), 0) < 0 ||
        AppendHints(call.get(), notification) < 0 || sd_bus_message_append(call.get(), "i", SERVER_TIMEOUT) < 0)
        return false;

    SdBus::Error error;
    sd_bus_message* rawReply = nullptr;
    // The reply goes into a holder, but only the call's result decides success. A negative result
    // covers a missing service, a refusal or the ten-second timeout.
    const int result = sd_bus_call(bus.get(), call.get(), CALL_TIMEOUT_USEC, &error.error, &rawReply);
    const SdBus::Message reply(rawReply);
    return result >= 0;
}
} // namespace DesktopNotifications
