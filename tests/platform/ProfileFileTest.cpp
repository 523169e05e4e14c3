/*
 * Checks ProfileFile against INI text written by other programs. Reads match section and key names
 * regardless of case or surrounding white space, take the first match, and cut the value to a
 * buffer's capacity. Writes change only the bytes of one value or add a line, refuse names and
 * values that could not be read back, and leave the file untouched when they fail. Each test
 * starts from the FolderSandbox fixture, where a bare file name resolves into its
 * WindowsDirectory. Some tests drop root in a forked child so that file modes really stop it.
 */
#include "platform/ProfileFile.h"

#include "FolderSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr const char* INI = "Test.ini";

// A foreign section, a comment, odd spacing, quotes and CR LF line ends, as files
// written by other programs of the installation look.
const std::string FIXTURE =
    "; written by another program\r\n"
    "[OTHER]\r\n"
    "SKIN=not ours\r\n"
    "\r\n"
    "[ TikoraInfo ]\r\n"
    "  Skin  =  Blue Sky  \r\n"
    "QUOTED=\"  padded  \"\r\n"
    "HALFQUOTED=\"open\r\n"
    ";PMSG=commented out\r\n"
    "EMPTY=\r\n"
    "NUMBER=5abc\r\n"
    "NEGATIVE=-3\r\n"
    "LETTERS=abc\r\n"
    "HUGE=99999999999\r\n"
    "DUPLICATE=first\r\n"
    "DUPLICATE=second\r\n"
    "[TIKORAINFO]\r\n"
    "LATER=second section of the same name\r\n";

class ProfileFileTest : public ::testing::Test
{
protected:
    std::string Ini() const { return m_sandbox.Root().Read("windows/Test.ini"); }
    void WriteIni(const std::string& bytes) const { m_sandbox.Root().Write("windows/Test.ini", bytes); }

    FolderSandbox m_sandbox;
};

TEST_F(ProfileFileTest, BareNameLeadsIntoTheWindowsDirectory)
{
    // A name without a folder is placed in the sandbox's WindowsDirectory; a full path is used as
    // it is.
    EXPECT_EQ(ProfileFile(INI).Path(), m_sandbox.WindowsDirectory() + "/Test.ini");
    EXPECT_EQ(ProfileFile("/some/where/x.ini").Path(), "/some/where/x.ini");
}

TEST_F(ProfileFileTest, ReadsTextWithDefaultsAndCapacity)
{
    struct Case
    {
        const char* what;
        const char* section;
        const char* key;
        std::size_t capacity;
        std::string expected;
    };
    // Capacity works like a C buffer with room for the terminating NUL: at most capacity - 1 bytes
    // come back. A capacity of 5 gives the 4 bytes of Blue, and the default is cut the same way.
    const std::vector<Case> cases = {
        // names
        {"names ignore case and spacing", "tikorainfo", "SKIN", 20, "Blue Sky"},
        {"foreign section is not ours", "OTHER", "skin", 20, "not ours"},
        {"first of two keys", "TIKORAINFO", "DUPLICATE", 20, "first"},
        {"only the first section of a name", "TIKORAINFO", "LATER", 20, "default"},
        {"names asked with white space around them", " TikoraInfo\t", "\tSKIN ", 20, "Blue Sky"},
        // values
        {"matching quotes go, padding inside stays", "TIKORAINFO", "QUOTED", 20, "  padded  "},
        {"a lone quote stays", "TIKORAINFO", "HALFQUOTED", 20, "\"open"},
        {"empty value is not missing", "TIKORAINFO", "EMPTY", 20, ""},
        // missing
        {"commented key", "TIKORAINFO", "PMSG", 20, "default"},
        {"missing key", "TIKORAINFO", "NOPE", 20, "default"},
        {"missing section", "NOPE", "SKIN", 20, "default"},
        // capacity
        {"capacity - 1 bytes", "TIKORAINFO", "SKIN", 5, "Blue"},
        {"default cut as well", "TIKORAINFO", "NOPE", 4, "def"},
        {"capacity 1 gives nothing", "TIKORAINFO", "SKIN", 1, ""},
    };
    WriteIni(FIXTURE);
    const ProfileFile profile(INI);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(profile.ReadText(c.section, c.key, "default", c.capacity), c.expected);
    }
}

TEST_F(ProfileFileTest, CutsAtACharacterBoundary)
{
    // 冬 is 0xB6 0xAC: three of them in a buffer of 6 bytes leave room for two, not 2.5.
    WriteIni("[S]\nK=\xB6\xAC\xB6\xAC\xB6\xAC\n");
    // Capacity 6 leaves 5 bytes, enough for two and a half characters, and the half is dropped.
    // Capacity 7 leaves 6 bytes, room for all three.
    EXPECT_EQ(ProfileFile(INI).ReadText("S", "K", "", 6), "\xB6\xAC\xB6\xAC");
    EXPECT_EQ(ProfileFile(INI).ReadText("S", "K", "", 7), "\xB6\xAC\xB6\xAC\xB6\xAC");
}

TEST_F(ProfileFileTest, ReadsTheLeadingDecimalNumber)
{
    struct Case
    {
        const char* key;
        int expected;
    };
    // The leading decimal digits are read, with a sign. A key that is present but has no digits
    // gives 0 rather than the default, and a number beyond int's range gives INT_MAX.
    const std::vector<Case> cases = {
        {"NUMBER", 5},
        {"NEGATIVE", -3},
        {"LETTERS", 0},
        {"EMPTY", 0},
        {"HUGE", 2147483647},
        {"MISSING", 42}, // the default only here
    };
    WriteIni(FIXTURE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ProfileFile(INI).ReadInt("TIKORAINFO", c.key, 42), c.expected);
    }
}

TEST_F(ProfileFileTest, ReadsLineFeedFilesAndMissingFiles)
{
    // With no file at all, both reads fall back to their defaults.
    EXPECT_EQ(ProfileFile(INI).ReadText("S", "K", "none", 20), "none");
    EXPECT_EQ(ProfileFile(INI).ReadInt("S", "K", -1), -1);
    WriteIni("[S]\nK=v\nN=7");
    EXPECT_EQ(ProfileFile(INI).ReadText("S", "K", "none", 20), "v");
    EXPECT_EQ(ProfileFile(INI).ReadInt("S", "N", -1), 7) << "last line without a line end";
}

TEST_F(ProfileFileTest, WriteKeepsEveryOtherByte)
{
    struct Case
    {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
        std::string before;
        std::string after;
    };
    // A replaced value keeps the key's own spacing and the spaces after the equals sign, but loses
    // the old value's trailing spaces. A new key goes after the last non-empty line of its
    // section. A new section or an unfinished last line takes the line end the file already uses,
    // and LF when the file is empty.
    const std::vector<Case> cases = {
        {"replaces only the value", "tikorainfo", "skin", "Red",
         "; c\r\n[TIKORAINFO]\r\n  Skin  =  Blue  \r\nX=1\r\n[OTHER]\r\nSKIN=b\r\n",
         "; c\r\n[TIKORAINFO]\r\n  Skin  =  Red\r\nX=1\r\n[OTHER]\r\nSKIN=b\r\n"},
        {"adds a key after the last line of its section", "TIKORAINFO", "PMSG", "hi",
         "[TIKORAINFO]\r\nX=1\r\n\r\n[OTHER]\r\nY=2\r\n",
         "[TIKORAINFO]\r\nX=1\r\nPMSG=hi\r\n\r\n[OTHER]\r\nY=2\r\n"},
        {"adds a section at the end with the file's line end", "TIKORAINFO", "PFLAG", "1",
         "[OTHER]\r\nY=2\r\n",
         "[OTHER]\r\nY=2\r\n[TIKORAINFO]\r\nPFLAG=1\r\n"},
        {"ends an unfinished last line first", "TIKORAINFO", "PFLAG", "1",
         "[TIKORAINFO]\nX=1",
         "[TIKORAINFO]\nX=1\nPFLAG=1\n"},
        {"a commented key is not replaced", "TIKORAINFO", "PMSG", "new",
         "[TIKORAINFO]\n;PMSG=old\n",
         "[TIKORAINFO]\n;PMSG=old\nPMSG=new\n"},
        // Asked with white space around them, the names once missed their own lines, so
        // every write added the section and the key again.
        {"names asked with white space find their lines", " TIKORAINFO\t", "\tSKIN ", "Red",
         "[TIKORAINFO]\nSKIN=Blue\n",
         "[TIKORAINFO]\nSKIN=Red\n"},
        {"an empty file gets LF lines", "TIKORAINFO", "SKIN", "\xB6\xAC",
         "",
         "[TIKORAINFO]\nSKIN=\xB6\xAC\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteIni(c.before);
        EXPECT_TRUE(ProfileFile(INI).WriteText(c.section, c.key, c.value));
        // Each row writes its own before text first, so the rows do not depend on one another.
        EXPECT_EQ(Ini(), c.after);
    }
}

TEST_F(ProfileFileTest, WriteCreatesTheFolderAndTheFile)
{
    // The sandbox starts without the folder, so the write must create it.
    ASSERT_FALSE(std::filesystem::exists(m_sandbox.WindowsDirectory()));
    EXPECT_TRUE(ProfileFile(INI).WriteText("TIKORAINFO", "USER", "guest2"));
    EXPECT_EQ(ProfileFile(INI).ReadText("TIKORAINFO", "USER", "guest", 50), "guest2");
    for (const auto& entry : std::filesystem::directory_iterator(m_sandbox.WindowsDirectory()))
    {
        const std::string name = entry.path().filename().string();
        // The lock file stays after the write; any other name is a file the write left behind.
        EXPECT_TRUE(name == "Test.ini" || name == "Test.ini.lock") << "left behind: " << name;
    }
}

TEST_F(ProfileFileTest, RefusesWhatWouldNotReadBack)
{
    WriteIni(FIXTURE);
    const ProfileFile profile(INI);
    // Each of these would read back differently. A line break splits the value, = or ] ends a name
    // early, and a blank name or one that starts with ; or [ reads back as no key, as a comment or
    // as a section.
    EXPECT_FALSE(profile.WriteText("TIKORAINFO", "PMSG", "two\nlines"));
    EXPECT_FALSE(profile.WriteText("TIKORAINFO", "PMSG", "cr\rinside"));
    EXPECT_FALSE(profile.WriteText("TIKORAINFO", "A=B", "x"));
    EXPECT_FALSE(profile.WriteText("A]B", "KEY", "x"));
    EXPECT_FALSE(profile.WriteText("TIKORAINFO", " ", "x"));
    EXPECT_FALSE(profile.WriteText("TIKORAINFO", ";PMSG", "x"));
    EXPECT_FALSE(profile.WriteText("TIKORAINFO", "[OTHER]", "x"));
    EXPECT_EQ(Ini(), FIXTURE);
}

// Runs body in a child process, without root's right to write anywhere, and returns
// its exit status.
template <typename Body>
int RunUnprivileged(Body body)
{
    constexpr uid_t NOBODY = 65534;
    const pid_t child = fork();
    if (child == 0)
    {
        // The group is dropped before the user, since after setuid the process may no longer
        // change its group. Exit code 100 marks a failed drop.
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal yields -1, which no test here expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The write the failure tests try: 0 when it reports failure.
int WriteSkin()
{
    // Success maps to 1, so an exit status of 0 from RunUnprivileged means the write reported
    // failure.
    return ProfileFile(INI).WriteText("TIKORAINFO", "SKIN", "Red") ? 1 : 0;
}

TEST_F(ProfileFileTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheFile)
{
    WriteIni(FIXTURE);
    m_sandbox.Root().Write("windows/Test.ini.lock", "");
    const std::string folder = m_sandbox.WindowsDirectory();
    // The file and the lock file of earlier writes stay writable, so that only the
    // folder stops the write, and only an in-place writer could change the file.
    chmod(m_sandbox.Root().Path().c_str(), 0755);
    chmod((folder + "/Test.ini").c_str(), 0666);
    chmod((folder + "/Test.ini.lock").c_str(), 0666);
    // Mode 0555 lets the child enter and read the folder, but not add entries to it or rename
    // them.
    chmod(folder.c_str(), 0555);

    const int status = RunUnprivileged(WriteSkin);
    chmod(folder.c_str(), 0755);

    EXPECT_EQ(status, 0) << "the write must report failure";
    EXPECT_EQ(Ini(), FIXTURE);
    // Two entries, the settings file and its lock file, are all the folder may hold.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "nothing left behind";
}

TEST_F(ProfileFileTest, WriteToAnUnreadableFileFailsAndKeepsIt)
{
    // Taken for empty, the file would lose every other key.
    WriteIni(FIXTURE);
    // The sandbox root and the folder are opened to everyone, so that only the file's mode 0 stops
    // the unprivileged child.
    chmod(m_sandbox.Root().Path().c_str(), 0755);
    chmod(m_sandbox.WindowsDirectory().c_str(), 0777);
    chmod((m_sandbox.WindowsDirectory() + "/Test.ini").c_str(), 0);

    const int status = RunUnprivileged(WriteSkin);

    EXPECT_EQ(status, 0) << "the write must report failure";
    EXPECT_EQ(Ini(), FIXTURE);
}

TEST_F(ProfileFileTest, WriteKeepsALinkAndThePermissions)
{
    // A settings file kept elsewhere and linked into place stays linked and private.
    m_sandbox.Root().Write("elsewhere/Test.ini", "[TIKORAINFO]\nSKIN=Blue\n");
    const std::string target = m_sandbox.Root().PathOf("elsewhere/Test.ini");
    chmod(target.c_str(), 0600);
    std::filesystem::create_directories(m_sandbox.WindowsDirectory());
    std::filesystem::create_symlink(target, m_sandbox.WindowsDirectory() + "/Test.ini");

    EXPECT_TRUE(ProfileFile(INI).WriteText("TIKORAINFO", "SKIN", "Red"));

    EXPECT_TRUE(std::filesystem::is_symlink(m_sandbox.WindowsDirectory() + "/Test.ini"));
    // The write went through the link into its target rather than replacing the link with a new
    // file.
    EXPECT_EQ(m_sandbox.Root().Read("elsewhere/Test.ini"), "[TIKORAINFO]\nSKIN=Red\n");
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The target keeps mode 0600, so rewriting it did not widen its permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ProfileFileTest, TwoProcessesWritingDifferentKeysLoseNeither)
{
    constexpr int WRITES = 500;
    WriteIni(FIXTURE);

    // Each writer counts its own key up and checks after every write that its own
    // value is there and that the other's never goes missing or back.
    auto writer = [](const char* own, const char* other) {
        const ProfileFile profile(INI);
        // Starting at -1 accepts a missing other key until it is first seen. After that, a missing
        // key reads as -1 and counts as going back.
        int lastSeen = -1;
        for (int i = 0; i < WRITES; ++i)
        {
            if (!profile.WriteText("TIKORAINFO", own, std::to_string(i)))
                return 1;
            // Reading its own value straight after the write checks that the other process's write
            // did not undo this one.
            if (profile.ReadInt("TIKORAINFO", own, -1) != i)
                return 2;
            const int seen = profile.ReadInt("TIKORAINFO", other, -1);
            if (seen < lastSeen)
                return 3;
            lastSeen = seen;
        }
        return 0;
    };
    std::vector<pid_t> children;
    for (const auto& [own, other] : {std::pair{"KEYA", "KEYB"}, std::pair{"KEYB", "KEYA"}})
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(writer(own, other));
        children.push_back(child);
    }
    for (const pid_t child : children)
    {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Exit codes 1 to 3 tell which check in the writer failed: the write, its own read-back,
        // or the other key going back.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer failed with " << status;
    }

    const ProfileFile profile(INI);
    // Each key ends at WRITES - 1, that is 499, since the loops count from 0.
    EXPECT_EQ(profile.ReadInt("TIKORAINFO", "KEYA", -1), WRITES - 1);
    EXPECT_EQ(profile.ReadInt("TIKORAINFO", "KEYB", -1), WRITES - 1);
    // FIXTURE's padded SKIN value survives the 1000 writes of other keys.
    EXPECT_EQ(profile.ReadText("TIKORAINFO", "SKIN", "", 20), "Blue Sky") << "other keys kept";
}
} // namespace
