// What `cmake --install` lays down below a prefix, and the installed copy started the way
// its menu entry starts it.

#include "FolderSandbox.h"
#include "ScopedEnv.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineProcesses.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifndef TIKORA_BUILD_DIR
#error "the build defines TIKORA_BUILD_DIR, CMAKE_COMMAND_PATH and TIKORA_MODULE_DESTINATION"
#endif

namespace
{
namespace fs = std::filesystem;

// The keys of the [Desktop Entry] group of a desktop file.
std::map<std::string, std::string> DesktopEntryKeys(const fs::path& file)
{
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.front() == '[')
            inEntry = line == "[Desktop Entry]";
        else if (const auto equals = line.find('='); inEntry && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// The first visible window of a process titled "Tikora"; empty while there is none.
std::string PageWindow(pid_t pid, const fs::path& folder)
{
    const ProcessResult search = RunProcess(
        "/usr/bin/xdotool", {"search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "^Tikora$"}, folder);
    return search.out.substr(0, search.out.find('\n'));
}

// The size ("546x392") of that window; empty while there is none.
std::string PageSize(pid_t pid, const fs::path& folder)
{
    const std::string window = PageWindow(pid, folder);
    if (window.empty())
        return {};
    const ProcessResult geometry = RunProcess("/usr/bin/xdotool", {"getwindowgeometry", "--shell", window}, folder);
    const auto field = [&](const std::string& name) {
        const auto at = geometry.out.find(name + "=");
        return at == std::string::npos ? std::string()
                                       : geometry.out.substr(at + name.size() + 1,
                                                             geometry.out.find('\n', at) - at - name.size() - 1);
    };
    return field("WIDTH") + "x" + field("HEIGHT");
}

// A copy of the build installed below a prefix in a temporary folder, with every folder
// override pointing into the same sandbox.
class Installation : public ::testing::Test
{
protected:
    Installation() : m_prefix(m_sandbox.Root().PathOf("prefix"))
    {
        const ProcessResult install =
            RunProcess(CMAKE_COMMAND_PATH, {"--install", TIKORA_BUILD_DIR, "--prefix", m_prefix.string()},
                       m_sandbox.Root().Path());
        EXPECT_EQ(install.exitStatus, 0) << install.err;
    }

    FolderSandbox m_sandbox;
    fs::path m_prefix;
};

TEST_F(Installation, PutsProgramsDataIconsManualAndMenuEntryBelowThePrefix)
{
    const std::vector<std::string> files = {
        "bin/tikora",
        "bin/tikora-lunar",
        "share/tikora/Feast.txt",
        "share/tikora/tskin/飘雪之冬/page1.bmp",
        "share/tikora/tskin/碧海晴空/num.bmp",
        "share/applications/tikora.desktop",
        "share/icons/hicolor/48x48/apps/tikora.png",
        "share/icons/hicolor/scalable/apps/tikora.svg",
        "share/man/man1/tikora-lunar.1.gz",
        TIKORA_MODULE_DESTINATION "/tikora-webengine.so",
    };
    for (const std::string& file : files)
        EXPECT_TRUE(fs::is_regular_file(m_prefix / file)) << file;
    for (const char* program : {"bin/tikora", "bin/tikora-lunar"})
        EXPECT_NE(fs::status(m_prefix / program).permissions() & fs::perms::owner_exec, fs::perms::none) << program;

    const auto keys = DesktopEntryKeys(m_prefix / "share/applications/tikora.desktop");
    EXPECT_EQ(keys.at("Exec"), (m_prefix / "bin/tikora").string());
    EXPECT_EQ(keys.at("Path"), (m_prefix / "share/tikora").string());
    EXPECT_EQ(keys.at("Icon"), "tikora");
}

TEST_F(Installation, MenuEntryStartsTheProgramInItsDataFolderWithItsSkin)
{
    const auto keys = DesktopEntryKeys(m_prefix / "share/applications/tikora.desktop");
    const RunningProgram program(keys.at("Exec"), keys.at("Path"));

    // A skin that cannot be read ends in a message box, not in the 546 x 392 page. The
    // page first grows to its size in its opening animation.
    std::string size;
    const auto fullSize = [&] { return (size = PageSize(program.Pid(), m_sandbox.Root().Path())) == "546x392"; };
    EXPECT_TRUE(WaitFor(fullSize, 20000)) << "last seen: " << size;
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(program.Pid()) + "/cwd"), m_prefix / "share/tikora");
}

// The installed program finds its web engine in the installation, and starts it only when
// the info page first opens: until then no engine helper process runs.
TEST_F(Installation, ProgramStartsTheInstalledWebEngineWhenTheInfoPageOpens)
{
    const ScopedEnv installedModules("TIKORA_MODULE_DIR", nullptr);
    const auto keys = DesktopEntryKeys(m_prefix / "share/applications/tikora.desktop");
    const RunningProgram program(keys.at("Exec"), keys.at("Path"));
    const fs::path folder = m_sandbox.Root().Path();
    ASSERT_TRUE(WaitFor([&] { return PageSize(program.Pid(), folder) == "546x392"; }, 20000));
    const auto helpers = [&] { return EngineHelpersOf(program.Pid()); };
    EXPECT_FALSE(WaitFor([&] { return !helpers().empty(); }, 2000))
        << "helpers before the info page opened: " << ::testing::PrintToString(helpers());

    // The clock page's tab 资讯.
    const ProcessResult click = RunProcess(
        "/usr/bin/xdotool", {"mousemove", "--window", PageWindow(program.Pid(), folder), "450", "305", "click", "1"},
        folder);
    ASSERT_EQ(click.exitStatus, 0) << click.err;
    EXPECT_TRUE(WaitFor([&] { return !helpers().empty(); }, 20000)) << "no engine helper after the info page opened";
}
} // namespace

TEST_F(Installation, AutostartEntryStartsTheAgentInTheDataFolderWithEverySession)
{
    const fs::path agent = m_prefix / "bin/tikora-agent";
    ASSERT_TRUE(fs::is_regular_file(agent));
    EXPECT_NE(fs::status(agent).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path entry = m_prefix / "etc/xdg/autostart/tikora-agent.desktop";
    const auto keys = DesktopEntryKeys(entry);
    EXPECT_EQ(keys.at("Exec"), agent.string());
    EXPECT_EQ(keys.at("Path"), (m_prefix / "share/tikora").string());
    EXPECT_EQ(keys.at("NoDisplay"), "true");
    const ProcessResult validation = RunProcess("/usr/bin/desktop-file-validate", {entry.string()}, m_prefix.string());
    EXPECT_EQ(validation.exitStatus, 0) << validation.out << validation.err;
    EXPECT_EQ(validation.out + validation.err, "");
}
