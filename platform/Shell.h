#pragma once

#include <string>

// The desktop's shell as the program uses it: opening an address in the user's browser
// and starting a program. The window code asks CurrentShell(); tests put a fake in its
// place, so no test ever starts a browser or a second copy of the program.
class Shell
{
public:
    virtual ~Shell() = default;

    // Hands a web address (UTF-8) to the desktop; answers whether it was handed over.
    virtual bool OpenAddress(const std::string& address) = 0;

    // Starts a program (a path) without arguments in the current directory and does not
    // wait for it; answers whether it started.
    virtual bool StartProgram(const std::string& program) = 0;
};

// The shell the program uses; the desktop's own unless one was put in its place.
Shell& CurrentShell();

// Puts a shell in place of the current one, for tests; nullptr restores the desktop's.
// The shell must outlive its use.
void SetCurrentShell(Shell* shell);
