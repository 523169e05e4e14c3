#pragma once

#include "PrivateBus.h"

#include <cstdint>
#include <string>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;

// systemd's time service as a test plays it: while the object lives, a bus daemon of its
// own (ended by its process id) is the system bus of this process, and a service on it
// answers SetTime after a delay, with yes or with a refusal. It records what it was
// asked and never touches the machine's clock. Answers run from the GLib main loop, so
// a window test's event loop serves them.
class FakeTimedated
{
public:
    // refusal: the text of an "access denied" answer; empty to answer yes.
    FakeTimedated(int answerDelayMs, std::string refusal);
    ~FakeTimedated();
    FakeTimedated(const FakeTimedated&) = delete;
    FakeTimedated& operator=(const FakeTimedated&) = delete;

    // Whether the bus runs and the service owns its name on it. A test must not ask for
    // the clock to be set otherwise: without a time service the clock falls back to the
    // kernel's, which a test run as root would really set.
    bool IsReady() const { return m_bReady; }

    // The microseconds since the epoch of each SetTime asked for, and how many answers
    // went out.
    std::vector<std::int64_t> requests;
    int answers = 0;

private:
    bool Connect();
    bool OwnService();

    PrivateBus m_bus{PrivateBus::Role::System};
    GDBusConnection* m_connection = nullptr;
    unsigned m_nObject = 0;
    int m_nDelayMs;
    std::string m_strRefusal;
    bool m_bReady = false;
};
