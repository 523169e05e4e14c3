/*
 * Runs a program as a child process inside a given folder, sends its standard error to a file
 * there, and keeps its exit status. The constructor forks and execs. Poll reaps the child without
 * blocking and stores the status in m_exit; WaitForExit and the destructor both go through Poll.
 * The destructor kills a child that is still running and deletes the error file.
 */
#include "tests/app/RunningProgram.h"

#include "tests/support/WaitFor.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

RunningProgram::RunningProgram(const std::string& program, const std::string& folder)
    : m_strErrorsPath(folder + "/.stderr-" + std::to_string(getpid()))
{
    m_pid = fork();
    if (m_pid == 0)
    {
        const int errors = open(m_strErrorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // If open, chdir or dup2 fails, or the exec fails further on, the child exits with 127.
        // Poll reports that like any other exit status.
        if (errors < 0 || chdir(folder.c_str()) != 0 || dup2(errors, STDERR_FILENO) < 0)
            _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

RunningProgram::~RunningProgram()
{
    if (m_pid > 0 && !Poll())
    {
        kill(m_pid, SIGKILL);
        // Reaping after the kill leaves no zombie process behind.
        waitpid(m_pid, nullptr, 0);
    }
    unlink(m_strErrorsPath.c_str());
}

std::optional<int> RunningProgram::WaitForExit(int timeoutMs)
{
    // The result of WaitFor is not used. If the child has not ended by the timeout, m_exit is
    // still empty and nullopt is returned.
    WaitFor([&] { return Poll().has_value(); }, timeoutMs);
    return m_exit;
}

std::string RunningProgram::Errors() const
{
    std::ifstream in(m_strErrorsPath);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<int> RunningProgram::Poll()
{
    if (m_exit || m_pid <= 0)
        return m_exit;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exit;
}
