// The settings file as other processes meet it: readers that take no lock, and a
// writer that dies in the middle of a write.
#include "platform/Files.h"
#include "platform/IniText.h"
#include "platform/ProfileFile.h"

#include "FolderSandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr const char* INI = "Test.ini";
constexpr const char* SECTION = "TIKORAINFO";

// Sections of other programs that make the file large, so that a write takes long
// enough for another process to meet it halfway.
std::string OtherSections(std::size_t bytes)
{
    constexpr int KEYS_PER_SECTION = 100;
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
    {
        if (i % KEYS_PER_SECTION == 0)
            text += "[OTHER" + std::to_string(i / KEYS_PER_SECTION) + "]\r\n";
        text += "KEY" + std::to_string(i) + "=value of another program, " + std::to_string(i) + "\r\n";
    }
    return text;
}

// Runs body in a child process and returns its id.
pid_t Spawn(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    return child;
}

// The child's exit code; -1 when it did not exit by itself.
int ExitCodeOf(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool WasKilled(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The integer value of a key in a file's text; nullopt when the key is missing.
std::optional<int> IntIn(std::string_view text, const char* key)
{
    const std::optional<std::string> value = IniText::FindValue(text, SECTION, key);
    return value ? std::optional<int>(std::atoi(value->c_str())) : std::nullopt;
}

class ProfileFileProcessesTest : public ::testing::Test
{
protected:
    std::string IniPath() const { return m_sandbox.WindowsDirectory() + "/" + INI; }
    std::string Ini() const { return m_sandbox.Root().Read("windows/Test.ini"); }
    void WriteIni(const std::string& bytes) const { m_sandbox.Root().Write("windows/Test.ini", bytes); }

    // Files in the Windows directory besides the settings file and its lock file.
    int StrayFiles() const
    {
        int stray = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_sandbox.WindowsDirectory()))
        {
            const std::string name = entry.path().filename().string();
            stray += name != "Test.ini" && name != "Test.ini.lock";
        }
        return stray;
    }

    FolderSandbox m_sandbox;
};

TEST_F(ProfileFileProcessesTest, AReaderInAnotherProcessSeesOnlyWholeFiles)
{
    constexpr int WRITES = 100;
    const std::string others = OtherSections(64 * 1024);
    const auto fileWith = [&others](int a, int b) {
        return others + "[TIKORAINFO]\r\nKEYA=" + std::to_string(a) + "\r\nKEYB=" + std::to_string(b) + "\r\n";
    };
    WriteIni(fileWith(0, 0));
    const std::string stopMark = m_sandbox.Root().PathOf("stop");

    // The reader takes no lock, as another program would not: every text it reads must
    // be one of the files that the writers made, and no value may go back. It stops
    // once the writers are done and it has seen their last values.
    const pid_t reader = Spawn([&] {
        int lastA = 0;
        int lastB = 0;
        for (;;)
        {
            const bool stopping = access(stopMark.c_str(), F_OK) == 0;
            const std::optional<std::string> text = Files::ReadBytes(IniPath());
            const std::optional<int> a = text ? IntIn(*text, "KEYA") : std::nullopt;
            const std::optional<int> b = text ? IntIn(*text, "KEYB") : std::nullopt;
            if (!a || !b || *text != fileWith(*a, *b))
                return 1;
            if (*a < lastA || *b < lastB)
                return 2;
            lastA = *a;
            lastB = *b;
            if (stopping)
                return lastA == WRITES && lastB == WRITES ? 0 : 3;
        }
    });
    std::vector<pid_t> writers;
    for (const char* key : {"KEYA", "KEYB"})
    {
        writers.push_back(Spawn([key] {
            for (int i = 1; i <= WRITES; ++i)
            {
                if (!ProfileFile(INI).WriteText(SECTION, key, std::to_string(i)))
                    return 1;
            }
            return 0;
        }));
    }
    for (const pid_t writer : writers)
        EXPECT_EQ(ExitCodeOf(writer), 0) << "a write failed";
    m_sandbox.Root().Write("stop", "");

    EXPECT_EQ(ExitCodeOf(reader), 0) << "1: a read met a broken file, 2: a value went back, 3: last values missing";
    EXPECT_TRUE(Ini() == fileWith(WRITES, WRITES));
}

TEST_F(ProfileFileProcessesTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    constexpr int KILLS = 30;
    const std::string others = OtherSections(1024 * 1024);
    const auto fileWith = [&others](int count) {
        return "[TIKORAINFO]\r\nCOUNT=" + std::to_string(count) + "\r\n" + others;
    };
    WriteIni(fileWith(0));

    // The kills fall at random moments within a few writes' time of the writer's start.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(ProfileFile(INI).WriteText(SECTION, "COUNT", "1"));
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delay(0, 3 * oneWrite.count());

    int count = 1;
    int killedInsideAWrite = 0;
    for (int round = 0; round < KILLS; ++round)
    {
        // A long series of writes, each one counting up from what the file holds.
        const pid_t writer = Spawn([count] {
            for (int next = count + 1;; ++next)
            {
                if (!ProfileFile(INI).WriteText(SECTION, "COUNT", std::to_string(next)))
                    return 1;
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(writer, SIGKILL);
        ASSERT_TRUE(WasKilled(writer)) << "the writer stopped by itself: a write failed";

        const std::string text = Ini();
        const std::optional<int> found = IntIn(text, "COUNT");
        ASSERT_TRUE(found) << "kill " << round << " left a file without the key (" << text.size() << " bytes)";
        ASSERT_GE(*found, count) << "kill " << round << " took the file back";
        ASSERT_TRUE(text == fileWith(*found)) << "kill " << round << " left a file that is no written whole";
        // The killed writer's new file, written but not yet in place, may be left;
        // those of earlier kills the next writes removed.
        const int stray = StrayFiles();
        ASSERT_LE(stray, 1) << "kill " << round << ": files of killed writers pile up";
        killedInsideAWrite += stray;
        count = *found;
    }
    EXPECT_GT(killedInsideAWrite, 0) << "no kill fell inside a write; the test proved nothing";
    EXPECT_TRUE(ProfileFile(INI).WriteText(SECTION, "COUNT", "0"));
    EXPECT_EQ(StrayFiles(), 0) << "the next write removes what a killed writer left";
}
} // namespace
