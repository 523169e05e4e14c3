/*
 * Turns the agent's four signals into readable events: they are blocked for the whole process and
 * read from a non-blocking signalfd. Children inherit the mask, so they clear it before exec.
 */
#include "agent/SignalEvents.h"

#include <csignal>

#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
sigset_t WatchedSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    return signals;
}
// The watched signals blocked, and a descriptor to read them from.
int BlockedSignalsFd()
{
    const sigset_t signals = WatchedSignals();
    // The signals must be blocked, or they would take their default actions instead of waiting to
    // be read from the descriptor.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
}
} // namespace

SignalEvents::SignalEvents() : m_fd(BlockedSignalsFd())
{
}

bool SignalEvents::TakeEndRequest()
{
    bool end = false;
    signalfd_siginfo info{};
    // Several SIGCHLDs can merge into one, so reading only says that some children ended;
    // TakeEndedChildren then reaps each one until waitpid returns 0 or -1.
    while (read(m_fd.Get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        end = end || info.ssi_signo != SIGCHLD;
    return end;
}

std::vector<SignalEvents::EndedChild> SignalEvents::TakeEndedChildren()
{
    std::vector<EndedChild> ended;
    int status = 0;
    for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;)
        ended.push_back({pid, WIFEXITED(status) ? WEXITSTATUS(status) : -1});
    return ended;
}

void SignalEvents::UnblockInChild()
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}
