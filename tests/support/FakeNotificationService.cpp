/*
 * Serves org.freedesktop.Notifications on the user's session bus. The constructor registers a
 * vtable whose Notify method is handled by OnNotify, with the object as userdata, then claims the
 * name and starts a thread running Serve. Serve pumps the bus until the destructor sets m_bStop
 * under the mutex. OnNotify appends each parsed call under that same mutex and wakes WaitForCalls
 * through the condition variable.
 */
#include "FakeNotificationService.h"

#include <systemd/sd-bus.h>

#include <chrono>
#include <cstring>

namespace
{
constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT = "/org/freedesktop/Notifications";
// Nothing wakes sd_bus_wait when a stop is set, so a stop is seen within at most 50 000
// microseconds, that is 50 ms.
constexpr std::uint64_t POLL_USEC = 50 * 1000; // how soon the thread sees a stop

const sd_bus_vtable NOTIFICATIONS_VTABLE[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", FakeNotificationService::OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

// Reads the hints a{sv}, keeping the two the agent sends.
int ReadHints(sd_bus_message* message, FakeNotificationService::Call& call)
{
    if (sd_bus_message_enter_container(message, 'a', "{sv}") < 0)
        return -1;
    // Each dict entry is entered, its key read, its variant read or skipped, and the entry left,
    // so the cursor rests on the next entry.
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0)
    {
        const char* key = nullptr;
        sd_bus_message_read(message, "s", &key);
        if (std::strcmp(key, "urgency") == 0)
        {
            std::uint8_t urgency = 0;
            sd_bus_message_read(message, "v", "y", &urgency);
            call.urgency = urgency;
        }
        else if (std::strcmp(key, "sound-name") == 0)
        {
            const char* sound = nullptr;
            sd_bus_message_read(message, "v", "s", &sound);
            call.sound = sound;
        }
        else
            sd_bus_message_skip(message, "v");
        sd_bus_message_exit_container(message);
    }
    return sd_bus_message_exit_container(message);
}
} // namespace

FakeNotificationService::FakeNotificationService()
{
    if (sd_bus_open_user(&m_bus) < 0)
        return;
    // The thread starts only if both the object and the name were obtained; otherwise IsServing
    // stays false and no call is ever recorded.
    m_bServing = sd_bus_add_object_vtable(m_bus, &m_slot, OBJECT, SERVICE, NOTIFICATIONS_VTABLE, this) >= 0 &&
                 sd_bus_request_name(m_bus, SERVICE, 0) >= 0;
    if (m_bServing)
        m_thread = std::thread([this] { Serve(); });
}

FakeNotificationService::~FakeNotificationService()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the mutex that Serve checks, and the join comes before the unrefs
        // so the thread never uses a released bus.
        m_bStop = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    sd_bus_slot_unref(m_slot);
    sd_bus_flush_close_unref(m_bus);
}

std::vector<FakeNotificationService::Call> FakeNotificationService::WaitForCalls(std::size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate guards against spurious wakeups; on timeout the calls so far are returned,
    // which may be fewer than count.
    m_called.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_calls.size() >= count; });
    return m_calls;
}

int FakeNotificationService::OnNotify(sd_bus_message* message, void* self, sd_bus_error*)
{
    auto* service = static_cast<FakeNotificationService*>(self);
    Call call;
    const char* application = nullptr;
    const char* icon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    std::uint32_t replaces = 0;
    std::int32_t timeout = 0;
    // Any argument that fails to parse gets an EINVAL error reply, and nothing is recorded.
    if (sd_bus_message_read(message, "susss", &application, &replaces, &icon, &summary, &body) < 0 ||
        sd_bus_message_skip(message, "as") < 0 || ReadHints(message, call) < 0 ||
        sd_bus_message_read(message, "i", &timeout) < 0)
        return -EINVAL;
    call.application = application;
    call.summary = summary;
    call.body = body;
    std::uint32_t id = 0;
    {
        std::lock_guard<std::mutex> lock(service->m_mutex);
        service->m_calls.push_back(call);
        // The reply id is the call's 1-based position, so the third Notify gets 3.
        id = static_cast<std::uint32_t>(service->m_calls.size());
    }
    service->m_called.notify_all();
    return sd_bus_reply_method_return(message, "u", id);
}

void FakeNotificationService::Serve()
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bStop)
                return;
        }
        // A positive result means a message was handled, so the loop processes again before it
        // waits.
        if (sd_bus_process(m_bus, nullptr) > 0)
            continue;
        sd_bus_wait(m_bus, POLL_USEC);
    }
}
