/*
 * Starts a program in a forked child through setpriv, which removes sys_time from the bounding
 * set, with stdout discarded and stderr written to a file of its own. The parent keeps only the
 * pid. Poll reaps the child without blocking and caches its status, and WaitForExit polls while
 * the event loop runs. The destructor kills and reaps a child still running, then deletes the
 * stderr file.
 */
#include "tests/support/RunningProgram.h"

#include "tests/support/WaitFor.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

RunningProgram::RunningProgram(const std::string& program, const std::filesystem::path& folder,
                               const std::vector<std::string>& arguments)
{
    // Its stderr goes to a file of its own in the folder, so that two programs started
    // there at once keep their errors apart.
    std::string errorsPath = (folder / ".stderr-XXXXXX").string();
    // mkstemp replaces the XXXXXX in place, so errorsPath holds the file's real name once it
    // succeeds.
    const int errors = mkstemp(errorsPath.data());
    m_errorsPath = errorsPath;
    m_pid = fork();
    if (m_pid != 0)
    {
        if (errors >= 0)
            close(errors);
        return;
    }
    const int quiet = open("/dev/null", O_WRONLY);
    // Any failed setup step ends the child with status 127, so the child never returns into the
    // test's own code.
    if (quiet < 0 || errors < 0 || chdir(folder.c_str()) != 0 || dup2(quiet, STDOUT_FILENO) < 0 ||
        dup2(errors, STDERR_FILENO) < 0)
        _exit(127);
    std::vector<const char*> argv = {"setpriv", "--bounding-set=-sys_time", program.c_str()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    execvp(argv[0], const_cast<char* const*>(argv.data()));
    // Reached only when execvp could not start setpriv.
    _exit(127);
}

RunningProgram::~RunningProgram()
{
    if (m_pid > 0 && !Poll())
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(m_errorsPath, ignored);
}

std::optional<int> RunningProgram::WaitForExit(int timeoutMs)
{
    WaitFor([&] { return Poll().has_value(); }, timeoutMs);
    return m_exit;
}

std::string RunningProgram::Errors() const
{
    std::ifstream in(m_errorsPath);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<int> RunningProgram::Poll()
{
    // Once a status is cached, waitpid is not called again for an already reaped child.
    if (m_exit || m_pid <= 0)
        return m_exit;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exit;
}
