#pragma once

#include "platform/Shell.h"

// The real shell: runs the desktop's opener program (xdg-open) with the address as its one
// argument, directly and without a command interpreter, so no character of the address is
// ever interpreted. The program waits neither for the opener nor for a program it starts.
class DesktopShell : public Shell
{
public:
    static constexpr const char* DEFAULT_OPENER = "xdg-open";

    // opener: a program name looked up in PATH, or a path.
    explicit DesktopShell(std::string opener = DEFAULT_OPENER);

    bool OpenAddress(const std::string& address) override;

    // The program runs in a session of its own, so that it outlives this process and the
    // terminal this one may have been started from, with none of this process's open
    // files but the standard three.
    bool StartProgram(const std::string& program) override;

private:
    std::string m_strOpener;
};
