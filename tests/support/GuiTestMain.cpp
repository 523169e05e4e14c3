// Entry point of the window test binaries: the toolkit runs for real on the X display
// of the test run (scripts/test starts an Xvfb), GoogleTest drives the tests.

#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{
// A failed wxASSERT fails the test that triggered it instead of showing a dialog.
void ThrowOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    throw std::logic_error(std::string("wxASSERT failed at ") + file.ToStdString() + ":" +
                           std::to_string(line) + " in " + func.ToStdString() + ": " +
                           cond.ToStdString() + " " + msg.ToStdString());
}
} // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch watch;
    while (!condition())
    {
        if (watch.Time() > timeoutMs)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

void FlushEvents()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

int main(int argc, char** argv)
{
    // The program draws and places a borderless window itself, which needs X11.
    setenv("GDK_BACKEND", "x11", 1);
    // The web engine module is beside build/tikora, not beside the test binaries; a test
    // run may point elsewhere.
    setenv("TIKORA_MODULE_DIR", TIKORA_BUILD_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);

    if (!getenv("DISPLAY"))
    {
        std::fprintf(stderr, "No DISPLAY: the window tests need an X server (scripts/test starts one).\n");
        return 1;
    }
    // A test binary may install its own application object (from a static initialiser);
    // the others run on a plain one.
    if (!wxApp::GetInstance())
        wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "The toolkit could not start on DISPLAY=%s.\n", getenv("DISPLAY"));
        return 1;
    }
    wxSetAssertHandler(ThrowOnAssert);

    const int result = RUN_ALL_TESTS();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
