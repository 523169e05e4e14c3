#include "app/TopLevelWindows.h"
#include "tests/app/TestDisplay.h"

#include <gtest/gtest.h>

#include <unistd.h>

// Another start of the program looks for a top-level window titled exactly "Tikora" of
// another process, whether it is mapped or not and however the title is stored.
TEST(TopLevelWindows, FindsTheTitleOfAnotherProcessOnly)
{
    const unsigned long ownPid = static_cast<unsigned long>(getpid());
    const unsigned long otherPid = ownPid + 1; // any id but ours
    struct Case
    {
        const char* what;
        TestDisplay::WindowShape window;
        bool found;
    };
    const Case cases[] = {
        {"unmapped, WM_NAME only, no process id", {"Tikora", nullptr, 0, false, false}, true},
        {"mapped, _NET_WM_NAME only", {nullptr, "Tikora", otherPid, false, true}, true},
        {"_NET_WM_NAME wins over WM_NAME", {"Tikora", "Other", otherPid, false, false}, false},
        {"below a window manager's frame", {"Tikora", "Tikora", otherPid, true, true}, true},
        {"another case", {"tikora", "tikora", otherPid, false, false}, false},
        {"a longer title", {"Tikora ", "Tikora - 2", otherPid, false, false}, false},
        {"a window of this process", {"Tikora", "Tikora", ownPid, false, true}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDisplay display; // the window goes with the connection
        display.CreateWindow(c.window);
        EXPECT_EQ(TopLevelWindows::AnotherProcessHas("Tikora"), c.found);
    }
    EXPECT_FALSE(TopLevelWindows::AnotherProcessHas("Tikora")) << "and none is left behind";
}
