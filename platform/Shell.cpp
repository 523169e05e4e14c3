/*
 * Keeps the current Shell: a test's replacement when one is set, else a DesktopShell made on first
 * use.
 */
#include "platform/Shell.h"

#include "platform/DesktopShell.h"

namespace
{
Shell* s_pShell = nullptr;
} // namespace

Shell& CurrentShell()
{
    static DesktopShell desktop;
    return s_pShell ? *s_pShell : desktop;
}

void SetCurrentShell(Shell* shell)
{
    s_pShell = shell;
}
