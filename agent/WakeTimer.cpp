#include "agent/WakeTimer.h"

#include <cerrno>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

namespace
{
// The local time the program reads (time()) turns to the next second at the kernel's
// next tick, a few milliseconds after the timer's exact second: waking this much later
// finds the new second, instead of waking again and again until it shows.
constexpr long WAKE_MARGIN_NSEC = 20L * 1000 * 1000;
} // namespace

WakeTimer::WakeTimer() : m_fd(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK))
{
}

bool WakeTimer::WakeAt(std::int64_t secondsSinceEpoch)
{
    itimerspec moment{};
    moment.it_value.tv_sec = static_cast<time_t>(secondsSinceEpoch);
    moment.it_value.tv_nsec = WAKE_MARGIN_NSEC;
    return timerfd_settime(m_fd.Get(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &moment, nullptr) == 0;
}

WakeTimer::Wake WakeTimer::Take()
{
    std::uint64_t expirations = 0;
    if (read(m_fd.Get(), &expirations, sizeof expirations) == static_cast<ssize_t>(sizeof expirations))
        return Wake::Due;
    return errno == ECANCELED ? Wake::ClockChanged : Wake::Nothing;
}
