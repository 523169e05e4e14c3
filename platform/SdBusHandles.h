#pragma once

#include <systemd/sd-bus.h>

#include <memory>

// Owners of sd-bus's reference-counted objects, for the code that talks to the desktop's
// and the system's services.
namespace SdBus
{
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
struct Error
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    ~Error() { sd_bus_error_free(&error); }
};
} // namespace SdBus
