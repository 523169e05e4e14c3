#pragma once

#include "platform/Descriptor.h"

#include <string>

// The lock that keeps the agent to one per user: an exclusive lock on a file in the
// user's runtime folder, held while the process lives and let go by the kernel when it
// ends, however it ends.
class AgentLock
{
public:
    enum class State
    {
        Held,
        HeldByAnother, // another agent of this user runs
        Failed,        // the lock file cannot be opened
    };

    AgentLock();
    AgentLock(const AgentLock&) = delete;
    AgentLock& operator=(const AgentLock&) = delete;

    State GetState() const { return m_state; }
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
    Descriptor m_fd;
    State m_state;
};
