/*
 * Records each request instead of running it and returns true every time, so tests can inspect the
 * calls.
 */
#include "platform/FakeShell.h"

#include <filesystem>

bool FakeShell::OpenAddress(const std::string& address)
{
    m_openedAddresses.push_back(address);
    return true;
}

bool FakeShell::StartProgram(const std::string& program)
{
    m_startedPrograms.push_back({program, std::filesystem::current_path().string()});
    return true;
}
