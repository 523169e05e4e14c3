// What `cmake --install` lays down below a prefix, the installed copy started the way its
// menu entry starts it, and the Debian package as lintian judges it.

#include "FolderSandbox.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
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
#error "the build defines TIKORA_BUILD_DIR, CMAKE_COMMAND_PATH, CPACK_COMMAND_PATH and TIKORA_MODULE_DESTINATION"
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
        "share/tikora/Holidays.txt",
        "share/tikora/tskin/飘雪之冬/page1.bmp",
        "share/tikora/tskin/碧海晴空/num.bmp",
        "share/applications/tikora.desktop",
        "share/icons/hicolor/48x48/apps/tikora.png",
        "share/icons/hicolor/scalable/apps/tikora.svg",
        "share/man/man1/tikora.1.gz",
        "share/man/man1/tikora-lunar.1.gz",
        "share/man/man1/tikora-agent.1.gz",
        "share/metainfo/com.example.tikora.metainfo.xml",
        "share/doc/tikora/copyright",
        "share/doc/tikora/changelog.gz",
        "share/lintian/overrides/tikora",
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

// What menus and software centres read passes its validators without a warning: the
// menu entry, the metainfo offline, and the metainfo in the installed tree, where its
// launchable must name the installed menu entry.
TEST_F(Installation, MenuEntryAndMetainfoPassTheirValidators)
{
    struct Check
    {
        const char* validator;
        std::vector<std::string> arguments;
    };
    const std::string metainfo = (m_prefix / "share/metainfo/com.example.tikora.metainfo.xml").string();
    const Check checks[] = {
        {"/usr/bin/desktop-file-validate", {(m_prefix / "share/applications/tikora.desktop").string()}},
        {"/usr/bin/appstreamcli", {"validate", "--no-net", "--strict", metainfo}},
        {"/usr/bin/appstreamcli", {"validate-tree", "--no-net", "--strict", m_prefix.string()}},
    };
    for (const Check& check : checks)
    {
        SCOPED_TRACE(check.arguments.front());
        const ProcessResult result = RunProcess(check.validator, check.arguments, m_sandbox.Root().Path());
        EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;
        // Both name a finding, even one that leaves the exit status 0, as "<where>: <what>".
        EXPECT_EQ(result.out.find(": "), std::string::npos) << result.out;
    }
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

// The Debian package of this build tree, made with its own CPack configuration below
// /usr as scripts/package makes it, passes lintian without an error or a warning that
// the package does not override (with the reason) itself. Packaging the tree the tests
// already built takes seconds, where building again as scripts/package does (Release,
// with Debian's hardening flags, which lintian only mentions as information) would take
// minutes. One difference stays: this tree was configured for /usr/local, so its web
// engine module lies in lib/tikora/ and CPack adds ldconfig calls for it, of which
// lintian warns; below /usr it lies in lib/<multiarch>/tikora/ and the package has no
// maintainer scripts.
TEST(Package, PassesLintian)
{
    const TempFolder folder;
    const ProcessResult cpack = RunProcess(CPACK_COMMAND_PATH,
                                           {"-G", "DEB", "--config", TIKORA_BUILD_DIR "/CPackConfig.cmake", "-B",
                                            folder.Path(), "-D", "CPACK_INSTALL_PREFIX=/usr", "-D",
                                            "CPACK_PACKAGING_INSTALL_PREFIX=/usr"},
                                           folder.Path());
    ASSERT_EQ(cpack.exitStatus, 0) << cpack.out << cpack.err;
    std::vector<fs::path> packages;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path()))
        if (file.path().extension() == ".deb")
            packages.push_back(file.path());
    ASSERT_EQ(packages.size(), 1u) << cpack.out;

    const ProcessResult lintian = RunProcess(
        "/usr/bin/lintian",
        {"--fail-on", "error,warning", "--suppress-tags", "maintscript-calls-ldconfig", packages.front().string()},
        folder.Path());
    EXPECT_EQ(lintian.exitStatus, 0) << lintian.out << lintian.err;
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
