#pragma once

#include <systemd/sd-bus.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The desktop's notification service (org.freedesktop.Notifications) on the session
// bus, served from a thread of the test: it records every Notify call and answers it.
class FakeNotificationService
{
public:
    struct Call
    {
        std::string application;
        std::string summary;
        std::string body;
        int urgency = -1;  // the "urgency" hint, -1 without
        std::string sound; // the "sound-name" hint
    };

    // Takes the name on the bus that DBUS_SESSION_BUS_ADDRESS names.
    FakeNotificationService();
    ~FakeNotificationService();
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;

    bool IsServing() const { return m_bServing; }
    // The calls so far, once there are at least count of them or the time is up.
    std::vector<Call> WaitForCalls(std::size_t count, int timeoutMs = 10000);

    // The sd-bus method handler.
    static int OnNotify(sd_bus_message* message, void* self, sd_bus_error* error);

private:
    void Serve();

    sd_bus* m_bus = nullptr;
    sd_bus_slot* m_slot = nullptr;
    bool m_bServing = false;
    bool m_bStop = false;
    std::mutex m_mutex;
    std::condition_variable m_called;
    std::vector<Call> m_calls;
    std::thread m_thread;
};
