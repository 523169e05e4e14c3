#pragma once

#include "platform/Shell.h"

#include <string>
#include <vector>

// Stands in for the desktop's shell while it lives: records the addresses it is asked to
// open and opens nothing.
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

    std::vector<std::string> opened;
};
