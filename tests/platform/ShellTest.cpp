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
// A stand-in for xdg-open that writes its arguments, one a line, into a file beside it.
class RecordingOpener
{
public:
    RecordingOpener() : m_dir(fs::temp_directory_path() / ("tikora-shell-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_dir);
        std::ofstream(Script()) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                                   "mv \"$0.args.tmp\" \"$0.args\"\n";
        fs::permissions(Script(), fs::perms::owner_all);
    }
    ~RecordingOpener() { fs::remove_all(m_dir); }

    std::string Script() const { return (m_dir / "opener").string(); }

    // The arguments the opener received, once it has run (empty after 5 s without).
    std::string WaitForArguments() const
    {
        const fs::path args = Script() + ".args";
        for (int i = 0; i < 500 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::stringstream text;
        text << std::ifstream(args).rdbuf();
        return text.str();
    }

private:
    fs::path m_dir;
};
} // namespace

TEST(DesktopShell, HandsTheAddressOverAsOneUninterpretedArgument)
{
    RecordingOpener opener;
    DesktopShell shell(opener.Script());
    const std::string address = "http://www.example.com/?vv=a b;$(touch x)'\"&c=中文";
    ASSERT_TRUE(shell.OpenAddress(address));
    EXPECT_EQ(opener.WaitForArguments(), address + "\n");
}

TEST(DesktopShell, ReportsAnOpenerThatCannotRun)
{
    DesktopShell shell("/nonexistent/tikora-opener");
    EXPECT_FALSE(shell.OpenAddress("http://www.example.com/"));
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
