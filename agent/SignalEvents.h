#pragma once

#include "platform/Descriptor.h"

#include <sys/types.h>

#include <vector>

// The signals the agent waits for, read from a descriptor instead of handlers
// (signalfd): an end (SIGTERM, SIGINT, SIGHUP) and the end of a popup it started
// (SIGCHLD). They are blocked from construction on; children unblock them.
class SignalEvents
{
public:
    // A child that ended, with its exit status (-1 when a signal ended it).
    struct EndedChild
    {
        pid_t pid;
        int exitStatus;
    };

    SignalEvents();
    SignalEvents(const SignalEvents&) = delete;
    SignalEvents& operator=(const SignalEvents&) = delete;

    bool IsOpen() const { return m_fd.IsOpen(); }
    int Fd() const { return m_fd.Get(); }
    // Reads what is pending; true when the agent is asked to end.
    bool TakeEndRequest();
    // The children that ended since the last call.
    std::vector<EndedChild> TakeEndedChildren();

    // In a child before exec: the signal mask back to none blocked.
    static void UnblockInChild();

private:
    Descriptor m_fd;
};
