#pragma once

#include "platform/Descriptor.h"

#include <cstdint>

// A timer on the real-time clock for the agent's next event (a timerfd). It fires at its
// moment, after a resume from suspend that passed it, and at once when the clock is set,
// so that the agent never sleeps past an event whose time moved.
class WakeTimer
{
public:
    enum class Wake
    {
        Due,          // the moment came
        ClockChanged, // the clock was set (or a resume stepped it)
        Nothing,      // no wake-up is pending
    };

    WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    bool IsOpen() const { return m_fd.IsOpen(); }
    // For poll: readable when the timer woke.
    int Fd() const { return m_fd.Get(); }
    // Arms the timer for this moment (seconds since the epoch); false when it cannot.
    bool WakeAt(std::int64_t secondsSinceEpoch);
    // What woke the timer, and disarms it; arm it anew afterwards.
    Wake Take();

private:
    Descriptor m_fd;
};
