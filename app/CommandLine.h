#pragma once

#include <optional>
#include <string>

// The program's command line: none runs the clock; `--message FILE` shows the messages
// of one message file in the message popup and ends when it is closed (tikora-agent's
// way of showing an alarm); `--help` and `--version`.
struct CommandLine
{
    enum class Action
    {
        RunClock,
        ShowMessages,
        Help,
        Version,
        Refused, // with the reason in error
    };

    Action action = Action::RunClock;
    std::string messageFile;
    std::string error;
};

CommandLine ParseCommandLine(int argc, char** argv);

// What needs no window: help, version, a refused argument, a message file that cannot be
// read or holds no message (named on stderr). The exit status then; nullopt when the
// program goes on to its windows.
std::optional<int> RunWithoutWindows(const CommandLine& command);
