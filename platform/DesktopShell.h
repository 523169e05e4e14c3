#pragma once

#include "platform/Shell.h"

// The real shell: runs the desktop's opener program (xdg-open) with the address as its one
// argument, directly and without a command interpreter, so no character of the address is
// ever interpreted. The program does not wait for the opener.
class DesktopShell : public Shell
{
public:
    static constexpr const char* DEFAULT_OPENER = "xdg-open";

    // opener: a program name looked up in PATH, or a path.
    explicit DesktopShell(std::string opener = DEFAULT_OPENER);

    bool OpenAddress(const std::string& address) override;

private:
    std::string m_strOpener;
};
