#pragma once

#include <cstdint>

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

// Asks the service to set the clock to the given microseconds since the epoch. The
// call is interactive: the desktop may ask the user for a password, so it can take as
// long as the user does.
Result SetTime(std::int64_t usecSinceEpoch);
} // namespace Timedated
