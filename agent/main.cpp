// tikora-agent: the per-user background program of the installation. It writes the
// info page's daily page, rings the alarm and gives the festival reminders that the
// settings dialog sets up, and records each in the message history.

#include "agent/AgentLock.h"
#include "agent/TikoraAgent.h"
#include "platform/Clock.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

constexpr const char* VERSION = TIKORA_VERSION;
constexpr const char* USAGE =
    "Usage: tikora-agent [--help | --version]\n"
    "\n"
    "Runs in the foreground of the desktop session (the session starts it) until it is\n"
    "ended with SIGTERM or SIGINT, one per user. It writes today's page of the info page\n"
    "(TMsg/vvinfo.html and GETINFO, anew at each midnight), rings the alarm and gives the\n"
    "festival reminders as the settings dialog sets them (TikoraPlan.ini), as a desktop\n"
    "notification or in Tikora's message popup, and records each in the message history.\n"
    "\n"
    "Festivals come from Feast.txt in the settings folder (~/.config/tikora/,\n"
    "TIKORA_WINDOWS_DIR) when the user keeps one there, else from ./Feast.txt of the\n"
    "current directory; the holiday schedule (休 and 班) from Holidays.txt alike. Both\n"
    "are read again whenever they change.\n"
    "\n"
    "  --help     this help\n"
    "  --version  the version\n"
    "\n"
    "Exit status: 0 ended, or another agent already runs; 1 it could not run;\n"
    "2 a wrong argument.\n";
} // namespace

int main(int argc, char** argv)
{
    // argv[argc - 1] names the single argument when there is one, and the last one when there are
    // too many.
    if (argc > 2 || (argc == 2 && std::strcmp(argv[1], "--help") != 0 && std::strcmp(argv[1], "--version") != 0))
    {
        std::fprintf(stderr, "tikora-agent: %s: unknown argument (see --help)\n", argv[argc - 1]);
        return EXIT_BAD_ARGUMENTS;
    }
    if (argc == 2)
    {
        if (std::strcmp(argv[1], "--help") == 0)
            std::fputs(USAGE, stdout);
        else
            std::printf("tikora-agent %s\n", VERSION);
        return EXIT_OK;
    }

    // The lock stays in scope until Run returns, so it covers the agent's whole run; a second
    // agent for the same user finds it held.
    const AgentLock lock;
    switch (lock.GetState())
    {
    case AgentLock::State::HeldByAnother:
        std::fputs("tikora-agent: already running for this user\n", stderr);
        // Already running counts as a normal end with exit status 0, as USAGE states.
        return EXIT_OK;
    case AgentLock::State::Failed:
        std::fprintf(stderr, "tikora-agent: cannot open the lock file %s\n", lock.Path().c_str());
        return EXIT_FAILED;
    case AgentLock::State::Held:
        break;
    }
    // CurrentClock yields an lvalue, which the agent keeps by reference for its whole run.
    TikoraAgent agent(CurrentClock());
    return agent.Run();
}
