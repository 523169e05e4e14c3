/*
 * Tests DesktopShell and VendorSite against a throwaway shell script that records the folder it
 * runs in and each argument it receives. RecordingProgram writes that script into a temp folder
 * named after the process id, and WaitForRun polls for the record file. The script writes to a
 * temporary file and renames it, so WaitForRun never reads half a record. The VendorSite test sets
 * or unsets an environment variable for each case, and unsets it at the end so later tests see the
 * build setting.
 */
#include "platform/DesktopShell.h"
#include "platform/VendorSite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A stand-in for xdg-open or the program: writes the folder it runs in and then its
// arguments, one a line, into a file beside it.
class RecordingProgram
{
public:
    RecordingProgram() : m_dir(fs::temp_directory_path() / ("tikora-shell-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_dir);
        std::ofstream(Script()) << "#!/bin/sh\n{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.run.tmp\"\n"
                                   "mv \"$0.run.tmp\" \"$0.run\"\n";
        fs::permissions(Script(), fs::perms::owner_all);
    }
    ~RecordingProgram() { fs::remove_all(m_dir); }

    std::string Script() const { return (m_dir / "program").string(); }

    // The folder and the arguments of the run, once it has run (empty after 5 s without).
    std::string WaitForRun() const
    {
        const fs::path run = Script() + ".run";
        // 500 polls of 10 ms give the 5 s limit. On timeout the ifstream of a missing file streams
        // nothing, so the result is empty.
        for (int i = 0; i < 500 && !fs::exists(run); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::stringstream text;
        text << std::ifstream(run).rdbuf();
        return text.str();
    }

private:
    fs::path m_dir;
};

std::string CurrentFolder()
{
    return fs::current_path().string();
}
} // namespace

TEST(DesktopShell, HandsTheAddressOverAsOneUninterpretedArgument)
{
    RecordingProgram opener;
    DesktopShell shell(opener.Script());
    // A shell would split or run the spaces, semicolon, command substitution, both quote kinds and
    // ampersand, and the address also holds non-ASCII text. An exact echo therefore shows the
    // address reached the opener as one unchanged argument.
    const std::string address = "http://www.example.com/?vv=a b;$(touch x)'\"&c=中文";
    ASSERT_TRUE(shell.OpenAddress(address));
    EXPECT_EQ(opener.WaitForRun(), CurrentFolder() + "\n" + address + "\n");
}

TEST(DesktopShell, ReportsAnOpenerThatCannotRun)
{
    DesktopShell shell("/nonexistent/tikora-opener");
    EXPECT_FALSE(shell.OpenAddress("http://www.example.com/"));
}

TEST(DesktopShell, StartsAProgramWithoutArgumentsInTheCurrentFolder)
{
    RecordingProgram program;
    ASSERT_TRUE(DesktopShell().StartProgram(program.Script()));
    EXPECT_EQ(program.WaitForRun(), CurrentFolder() + "\n");
}

TEST(DesktopShell, ReportsAProgramThatCannotStart)
{
    EXPECT_FALSE(DesktopShell().StartProgram("/nonexistent/tikora"));
}

TEST(VendorSite, BuildSettingUnlessTheEnvironmentNamesAnother)
{
    struct Case
    {
        const char* what;
        const char* environment; // nullptr: unset
        const char* home;
    };
    const Case cases[] = {
        {"unset: the build setting", nullptr, TIKORA_VENDOR_URL "/"},
        {"empty counts as unset", "", TIKORA_VENDOR_URL "/"},
        {"another installation", "http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"a closing slash is not doubled", "http://vendor.test/", "http://vendor.test/"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.environment)
            setenv("TIKORA_VENDOR_URL", c.environment, 1);
        else
            unsetenv("TIKORA_VENDOR_URL");
        EXPECT_EQ(VendorSite::HomePage(), c.home);
    }
    unsetenv("TIKORA_VENDOR_URL");
}
