#pragma once

#include "platform/Shell.h"

#include <filesystem>
#include <string>
#include <vector>

// Stands in for the desktop's shell while it lives: records the addresses it is asked to
// open and the programs it is asked to start, and opens and starts nothing (and answers
// that a start failed, on request).
class FakeShell : public Shell
{
public:
    FakeShell() { SetCurrentShell(this); }
    ~FakeShell() override { SetCurrentShell(nullptr); }
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    bool OpenAddress(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }

    struct StartedProgram
    {
        std::string program;
        std::string folder; // the current directory when asked, which the program inherits
    };

    bool StartProgram(const std::string& program) override
    {
        started.push_back({program, std::filesystem::current_path().string()});
        return !failStarts;
    }

    std::vector<std::string> opened;
    std::vector<StartedProgram> started;
    bool failStarts = false;
};
