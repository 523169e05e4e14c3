#pragma once

#include <cstdint>
#include <functional>
#include <string>

// systemd's time service (timedated) on the system bus, which sets the clock for users
// whom the desktop's authorisation policy allows to.
namespace Timedated
{
enum class Result
{
    Set,         // the clock now shows the time
    Refused,     // the service answered no (no authorisation, time synchronisation on, ...)
    Unavailable, // there is no system bus or no time service on it
};

// The outcome, with the service's reason for a refusal (UTF-8, may be empty).
using Done = std::function<void(Result result, const std::string& reason)>;

// Asks the service to set the clock to the given microseconds since the epoch, without
// waiting for the answer. The call is interactive: the desktop may ask the user for a
// password, so the answer may take as long as the user does. `done` runs once, from the
// GLib main loop of the calling thread (the window thread, whose toolkit runs that loop).
void SetTime(std::int64_t usecSinceEpoch, Done done);
} // namespace Timedated
