#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// The built program, started by a test with its arguments in a folder as its current
// directory, with the test's environment (folder overrides included) and without the
// right to set the machine's clock: whatever the test does, the program cannot change
// it. A program still running when the object goes is ended by its process id.
class RunningProgram
{
public:
    RunningProgram(const std::string& program, const std::filesystem::path& folder,
                   const std::vector<std::string>& arguments = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // setpriv runs the program in its own place, so this is the program's id too.
    pid_t Pid() const { return m_pid; }

    // Its exit status once it has ended (a signal counts as 128 + the signal); nullopt
    // while it runs, or when it did not end within the time.
    std::optional<int> WaitForExit(int timeoutMs);

    // What it wrote on stderr so far.
    std::string Errors() const;

private:
    std::optional<int> Poll();

    pid_t m_pid = -1;
    std::optional<int> m_exit;
    std::filesystem::path m_errorsPath;
};
