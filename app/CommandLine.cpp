/*
 * Parses the command line into a CommandLine value and settles, before any window opens, the cases
 * that end the program. Help and version print and return 0, and a refused argument prints its
 * reason and returns 2. A --message file must be readable and hold at least one present record.
 * RunClock and an acceptable message file give nullopt, so the caller goes on to its windows.
 */
#include "app/CommandLine.h"

#include "messages/MessageFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#include <unistd.h>

namespace
{
constexpr int EXIT_OK = 0;
constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr const char* VERSION = TIKORA_VERSION;
constexpr const char* USAGE =
    "Usage: tikora\n"
    "       tikora --message FILE\n"
    "       tikora --help | --version\n"
    "\n"
    "Without arguments: the calendar clock, started in its data folder (skins in tskin/,\n"
    "the festival list Feast.txt); one runs per display.\n"
    "\n"
    "  --message FILE  shows the messages of a message file (*.tmg) in the message popup\n"
    "                  and ends when it is closed\n"
    "  --help          this help\n"
    "  --version       the version\n"
    "\n"
    "Exit status: 0 ended; 2 a wrong argument, or a message file that cannot be read or\n"
    "holds no message; 255 a skin that cannot be used.\n";

CommandLine Refused(std::string error)
{
    CommandLine command;
    command.action = CommandLine::Action::Refused;
    command.error = std::move(error);
    return command;
}

bool HoldsAMessage(const std::string& path)
{
    const auto records = std::make_unique<MessageRecords>(); // 100 KiB: not on the stack
    ReadMessageFile(path, *records);
    // Returns true as soon as one record is present; a file whose records are all absent holds no
    // message.
    return std::any_of(records->begin(), records->end(),
                       [](const MessageRecord& record) { return record.IsPresent(); });
}
} // namespace

CommandLine ParseCommandLine(int argc, char** argv)
{
    CommandLine command;
    if (argc < 2)
        return command;
    // Only argv[1] decides the action; --message needs exactly one further argument, so "--message
    // a b" is refused.
    const std::string_view option = argv[1];
    if (option == "--message")
    {
        if (argc != 3)
            return Refused("--message: needs one FILE");
        command.action = CommandLine::Action::ShowMessages;
        command.messageFile = argv[2];
        return command;
    }
    // --help and --version take nothing more: "--help x" falls to the unknown-argument refusal,
    // which names --help.
    if (argc == 2 && option == "--help")
        command.action = CommandLine::Action::Help;
    else if (argc == 2 && option == "--version")
        command.action = CommandLine::Action::Version;
    else
        return Refused(std::string(option) + ": unknown argument (see --help)");
    return command;
}

std::optional<int> RunWithoutWindows(const CommandLine& command)
{
    switch (command.action)
    {
    case CommandLine::Action::RunClock:
        return std::nullopt;
    case CommandLine::Action::Help:
        std::fputs(USAGE, stdout);
        return EXIT_OK;
    case CommandLine::Action::Version:
        std::printf("tikora %s\n", VERSION);
        return EXIT_OK;
    case CommandLine::Action::Refused:
        std::fprintf(stderr, "tikora: %s\n", command.error.c_str());
        return EXIT_BAD_ARGUMENTS;
    case CommandLine::Action::ShowMessages:
        break;
    }
    const char* problem = nullptr;
    // access checks with the real user id before the file is read, so an unreadable file is
    // reported as such rather than as holding no message.
    if (access(command.messageFile.c_str(), R_OK) != 0)
        problem = "cannot be read";
    else if (!HoldsAMessage(command.messageFile))
        problem = "holds no message";
    if (problem == nullptr)
        return std::nullopt;
    std::fprintf(stderr, "tikora: %s: %s\n", command.messageFile.c_str(), problem);
    return EXIT_BAD_ARGUMENTS;
}
