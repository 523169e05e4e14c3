#include "app/CPopApp.h"
#include "app/CommandLine.h"

#include <cstdlib>
#include <optional>

#include <wx/init.h>

wxIMPLEMENT_APP_NO_MAIN(CPopApp);

int main(int argc, char** argv)
{
    if (const std::optional<int> status = RunWithoutWindows(ParseCommandLine(argc, argv)))
        return *status;
    // The pages are borderless windows that place and drag themselves: they need GTK's X11
    // backend (XWayland on a Wayland desktop), chosen before GTK starts.
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
