#pragma once

#include "platform/Shell.h"

#include <string>
#include <vector>

// A shell for tests: it notes what it is asked to open or start and runs nothing.
class FakeShell final : public Shell
{
public:
    struct StartedProgram
    {
        std::string program;
        std::string folder; // the current directory when it was asked, which the program inherits
    };

    bool OpenAddress(const std::string& address) override;
    bool StartProgram(const std::string& program) override;

    const std::vector<std::string>& OpenedAddresses() const { return m_openedAddresses; }
    const std::vector<StartedProgram>& StartedPrograms() const { return m_startedPrograms; }

private:
    std::vector<std::string> m_openedAddresses;
    std::vector<StartedProgram> m_startedPrograms;
};
