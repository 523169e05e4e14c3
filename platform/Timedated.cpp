#include "platform/Timedated.h"

#include <systemd/sd-bus.h>

#include <memory>

namespace
{
constexpr const char* SERVICE = "org.freedesktop.timedate1";
constexpr const char* OBJECT = "/org/freedesktop/timedate1";
constexpr const char* INTERFACE = "org.freedesktop.timedate1";
constexpr const char* SET_TIME = "SetTime";
constexpr const char* SET_TIME_SIGNATURE = "xbb"; // usec, relative, interactive

// Long enough for a user to read the desktop's password prompt and answer it.
constexpr std::uint64_t AUTHORISATION_TIMEOUT_USEC = 120ULL * 1000 * 1000;

struct BusCloser
{
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct MessageReleaser
{
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Bus = std::unique_ptr<sd_bus, BusCloser>;
using Message = std::unique_ptr<sd_bus_message, MessageReleaser>;

// Frees the error's texts when it goes out of scope.
struct BusError
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    ~BusError() { sd_bus_error_free(&error); }
};

// The errors that say nobody is there to answer, as opposed to an answer of no.
bool NobodyAnswers(const sd_bus_error& error)
{
    return sd_bus_error_has_names(&error, SD_BUS_ERROR_SERVICE_UNKNOWN, SD_BUS_ERROR_NAME_HAS_NO_OWNER,
                                  SD_BUS_ERROR_NO_SERVER, SD_BUS_ERROR_DISCONNECTED);
}
} // namespace

namespace Timedated
{
Result SetTime(std::int64_t usecSinceEpoch)
{
    sd_bus* rawBus = nullptr;
    if (sd_bus_open_system(&rawBus) < 0)
        return Result::Unavailable;
    const Bus bus(rawBus);
    // Newer services take the permission to ask the user from the message's flag, older
    // ones from the call's own "interactive" argument: give both.
    sd_bus_set_allow_interactive_authorization(bus.get(), 1);

    sd_bus_message* rawCall = nullptr;
    if (sd_bus_message_new_method_call(bus.get(), &rawCall, SERVICE, OBJECT, INTERFACE, SET_TIME) < 0)
        return Result::Unavailable;
    const Message call(rawCall);
    const int relative = 0;
    const int interactive = 1;
    if (sd_bus_message_append(call.get(), SET_TIME_SIGNATURE, usecSinceEpoch, relative, interactive) < 0)
        return Result::Refused;

    BusError error;
    sd_bus_message* rawReply = nullptr;
    const int result = sd_bus_call(bus.get(), call.get(), AUTHORISATION_TIMEOUT_USEC, &error.error, &rawReply);
    const Message reply(rawReply);
    if (result >= 0)
        return Result::Set;
    return NobodyAnswers(error.error) ? Result::Unavailable : Result::Refused;
}
} // namespace Timedated
