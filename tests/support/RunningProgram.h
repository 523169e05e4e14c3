#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The built program running in a folder (its current directory) for as long as the
// object lives, without the right to set the machine's clock: whatever the test does, the
// program cannot change it. It is ended by its process id.
class RunningProgram
{
public:
    RunningProgram(const std::string& program, const std::filesystem::path& folder)
    {
        m_pid = fork();
        if (m_pid != 0)
            return;
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet < 0 || chdir(folder.c_str()) != 0 || dup2(quiet, STDOUT_FILENO) < 0 ||
            dup2(quiet, STDERR_FILENO) < 0)
            _exit(127);
        const char* const argv[] = {"setpriv", "--bounding-set=-sys_time", program.c_str(), nullptr};
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    ~RunningProgram()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // setpriv runs the program in its own place, so this is the program's id too.
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};
