/*
 * Checks where the program's folders and files are found. Each test sets environment variables
 * through ScopedEnv for one scope, with HOME pointed at a fresh TempFolder by the fixture, and
 * then compares what Folders returns. Each table row gets its own variables, which are gone before
 * the next row. Some lookups also act on disk: the favorites folder is created on first use, and
 * the program to restart is read from a child's link under /proc.
 */
#include "platform/Folders.h"

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Every variable the folders depend on, set per row (nullptr = unset).
struct Environment
{
    // Used for both override variables of a row, so the two folders are always overridden
    // together.
    const char* override;
    // Used for both XDG_CONFIG_HOME and XDG_DATA_HOME, so a usable value makes the two folders
    // equal.
    const char* xdg;
};

class FoldersTest : public ::testing::Test
{
protected:
    TempFolder m_home;
    // Members are built in declaration order, so this must stay below m_home: it reads m_home's
    // path when it is constructed.
    ScopedEnv m_homeVar{"HOME", m_home.Path().c_str()};
};

TEST_F(FoldersTest, ProgramFoldersFollowOverrideThenXdgThenHome)
{
    struct Case
    {
        const char* what;
        Environment env;
        std::string windows;
        std::string system;
    };
    const std::string home = m_home.Path();
    // The settings folder comes from the config home and the system folder from the data home. An
    // XDG value counts only when it is absolute and not empty, and an override counts only when it
    // is not empty.
    const std::vector<Case> cases = {
        {"home only", {nullptr, nullptr}, home + "/.config/tikora", home + "/.local/share/tikora"},
        {"xdg", {nullptr, "/xdg"}, "/xdg/tikora", "/xdg/tikora"},
        {"relative xdg is ignored", {nullptr, "rel"}, home + "/.config/tikora", home + "/.local/share/tikora"},
        {"empty xdg is unset", {nullptr, ""}, home + "/.config/tikora", home + "/.local/share/tikora"},
        {"override wins, closing slash dropped", {"/over/", "/xdg"}, "/over", "/over"},
        {"empty override is unset", {"", "/xdg"}, "/xdg/tikora", "/xdg/tikora"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ScopedEnv windowsOverride("TIKORA_WINDOWS_DIR", c.env.override);
        const ScopedEnv systemOverride("TIKORA_SYSTEM_DIR", c.env.override);
        const ScopedEnv config("XDG_CONFIG_HOME", c.env.xdg);
        const ScopedEnv data("XDG_DATA_HOME", c.env.xdg);
        EXPECT_EQ(Folders::WindowsDirectory(), c.windows);
        EXPECT_EQ(Folders::SystemDirectory(), c.system);
        // MessageFolder has no variable of its own: it is the system folder plus the TMsg
        // subfolder, closing slash included.
        EXPECT_EQ(Folders::MessageFolder(), c.system + "/TMsg/");
    }
}

TEST_F(FoldersTest, TempDirectoryEndsWithASlash)
{
    struct Case
    {
        const char* what;
        const char* override;
        const char* runtime;
        const char* tmpdir;
        std::string expected;
    };
    // The order tried is the override, then XDG_RUNTIME_DIR, then TMPDIR, then /tmp. One closing
    // slash is added, or kept when it is already there.
    const std::vector<Case> cases = {
        {"nothing set", nullptr, nullptr, nullptr, "/tmp/"},
        {"TMPDIR", nullptr, nullptr, "/var/tmp", "/var/tmp/"},
        {"runtime folder before TMPDIR", nullptr, "/run/user/1000", "/var/tmp", "/run/user/1000/"},
        {"override first, one slash", "/over/", "/run/user/1000", "/var/tmp", "/over/"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ScopedEnv override("TIKORA_TEMP_DIR", c.override);
        const ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        const ScopedEnv tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(Folders::TempDirectory(), c.expected);
    }
}

TEST_F(FoldersTest, FavoritesIsCreatedWhenFirstNeeded)
{
    {
        const ScopedEnv override("TIKORA_FAVORITES_DIR", nullptr);
        EXPECT_EQ(Folders::FavoritesFolder(), m_home.Path() + "/Favorites");
        EXPECT_TRUE(std::filesystem::is_directory(m_home.Path() + "/Favorites"));
    }
    {
        const ScopedEnv override("TIKORA_FAVORITES_DIR", m_home.PathOf("a/b/fav").c_str());
        EXPECT_EQ(Folders::FavoritesFolder(), m_home.PathOf("a/b/fav"));
        EXPECT_TRUE(std::filesystem::is_directory(m_home.PathOf("a/b/fav")));
    }
    {
        m_home.Write("file", "not a folder");
        const ScopedEnv override("TIKORA_FAVORITES_DIR", m_home.PathOf("file/fav").c_str());
        // Nothing can be created below a regular file, so the call returns an empty string rather
        // than the path.
        EXPECT_EQ(Folders::FavoritesFolder(), "") << "cannot be made below a file";
    }
}

TEST_F(FoldersTest, UserDataFileIsTheUsersCopyWhenItExists)
{
    const ScopedEnv settings("TIKORA_WINDOWS_DIR", m_home.PathOf("settings").c_str());
    // With no regular file of that name in the settings folder, the name is taken relative to the
    // working folder.
    EXPECT_EQ(Folders::UserDataFile("Feast.txt"), "./Feast.txt") << "no settings folder yet";
    m_home.Write("settings/Feast.txt/inner", "a folder of that name is no copy");
    EXPECT_EQ(Folders::UserDataFile("Feast.txt"), "./Feast.txt");
    m_home.Write("settings/Holidays.txt", "");
    EXPECT_EQ(Folders::UserDataFile("Holidays.txt"), m_home.PathOf("settings/Holidays.txt"));
}

TEST_F(FoldersTest, OwnExecutableIsThisTestProgram)
{
    const std::string self = Folders::OwnExecutable();
    EXPECT_EQ(self.front(), '/');
    EXPECT_EQ(std::filesystem::path(self).filename(), "platform_tests");
    struct stat info;
    ASSERT_EQ(stat(self.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
}

// An upgrade replaces the program file while the program runs, and the kernel then names
// the running program's path with " (deleted)": a restart starts the file installed now,
// or the running program itself when there is none.
TEST_F(FoldersTest, TheProgramToStartAnewIsTheFileInstalledNow)
{
    const std::string installed = m_home.PathOf("bin/tikora");
    const auto install = [&] {
        std::filesystem::create_directories(m_home.PathOf("bin"));
        // copy_file fails when its target exists. Each call renames its .new file away, so the
        // second call finds none.
        std::filesystem::copy_file("/bin/sleep", installed + ".new");
        std::filesystem::rename(installed + ".new", installed); // as a package manager does
    };
    install();
    const pid_t running = fork();
    if (running == 0)
    {
        execl(installed.c_str(), installed.c_str(), "60", nullptr);
        _exit(127);
    }
    ASSERT_GT(running, 0);
    const std::string exe = "/proc/" + std::to_string(running) + "/exe";
    const auto runningPath = [&] {
        std::error_code error;
        return std::filesystem::read_symlink(exe, error).string();
    };
    // At most 200 tries 10 ms apart, about 2 seconds, until the link names the installed file
    // instead of this test program.
    for (int tries = 0; tries < 200 && runningPath() != installed; ++tries)
        usleep(10 * 1000); // until the child has become the program
    EXPECT_EQ(Folders::InstalledProgram(runningPath()), installed);

    // Renaming a new file over the path unlinks the file the child runs, which is why the child's
    // link gains the suffix.
    install();
    EXPECT_EQ(runningPath(), installed + " (deleted)");
    EXPECT_EQ(Folders::InstalledProgram(runningPath()), installed);

    std::filesystem::remove(installed);
    // With nothing installed at the path, the running program is named by its own /proc link.
    EXPECT_EQ(Folders::InstalledProgram(runningPath()), "/proc/self/exe");
    // The child would sleep for 60 seconds, so it is killed and reaped here rather than left
    // running.
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
}

TEST_F(FoldersTest, ModulesAreBesideTheProgramThenInTheInstallationsLibraryFolder)
{
    const std::filesystem::path self = Folders::OwnExecutable();
    {
        const ScopedEnv unset("TIKORA_MODULE_DIR", nullptr);
        const std::string programFolder = self.parent_path().string();
        EXPECT_EQ(Folders::ModuleFolders(),
                  (std::vector<std::string>{programFolder, programFolder + "/" + TIKORA_INSTALLED_MODULES}));
    }
    const ScopedEnv moved("TIKORA_MODULE_DIR", "/opt/modules/");
    EXPECT_EQ(Folders::ModuleFolders(), std::vector<std::string>{"/opt/modules"}) << "the override alone";
}
} // namespace
