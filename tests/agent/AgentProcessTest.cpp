#include "ChildProcess.h"
#include "FakeNotificationService.h"
#include "FolderSandbox.h"
#include "PrivateBus.h"
#include "messages/MessageFile.h"
#include "platform/Gbk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

using ::testing::HasSubstr;

namespace
{
// The built agent in a current directory of its own, at a time of day of the test's
// choosing (faketime fakes the clock of that process alone), without a display.
class AgentProcess
{
public:
    AgentProcess(const std::string& folder, const char* fakeTime) : m_strErrPath(folder + "/.agent-stderr")
    {
        m_pid = fork();
        if (m_pid == 0)
        {
            const int err = open(m_strErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err < 0 || chdir(folder.c_str()) != 0 || dup2(err, STDERR_FILENO) < 0)
                _exit(127);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            setenv("LD_PRELOAD", TIKORA_FAKETIME_LIBRARY, 1);
            setenv("FAKETIME", fakeTime, 1);
            setenv("DONT_FAKE_MONOTONIC", "1", 1);
            // In the sanitizer build the preloaded library comes before the sanitizer's.
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
            execl(TIKORA_AGENT, TIKORA_AGENT, static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    ~AgentProcess()
    {
        if (m_pid > 0)
            Stop();
    }

    // Ends the agent as the session does; its exit status (-1 when it did not end normally).
    int Stop()
    {
        int status = 0;
        kill(m_pid, SIGTERM);
        const bool ended = waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Stderr() const
    {
        std::ifstream file(m_strErrPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::string m_strErrPath;
    pid_t m_pid = -1;
};

// The agent's own history files, read.
std::vector<MessageRecord> HistoryIn(const std::string& folder)
{
    std::vector<MessageRecord> messages;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() != ".tmg")
            continue;
        MessageRecords records;
        ReadMessageFile(entry.path().string(), records);
        messages.push_back(records[0]);
    }
    return messages;
}

std::string Utf8(const std::string& gbk)
{
    return Gbk::ToUtf8(gbk).value_or("(not GBK)");
}
} // namespace

TEST(AgentProcess, WritesTheDayRingsTheAlarmRemindsOfTomorrowAndRecordsBoth)
{
    FolderSandbox sandbox;
    PrivateBus bus(PrivateBus::Role::Session);
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    FakeNotificationService service;
    ASSERT_TRUE(service.IsServing());
    sandbox.Root().WriteGbk("windows/TikoraPlan.ini", "[TIKORAINFO]\r\nPTIME=9:0\r\nPMSG=起床了\r\nPFLAG=1\r\n"
                                                      "MSGFLAG=1\r\nTXFLAG=0\r\nTXTIME=1\r\n");
    sandbox.Root().WriteGbk("data/Feast.txt", "12,14,测试节,1,0\n");

    // Four seconds before the alarm's minute, after 08:00: tomorrow's festival at once.
    AgentProcess agent(sandbox.Root().PathOf("data"), "@2026-12-13 08:59:56");
    const std::vector<FakeNotificationService::Call> calls = service.WaitForCalls(2, 20000);
    ASSERT_EQ(calls.size(), 2u) << agent.Stderr();
    EXPECT_EQ(calls[0].summary, "Tikora 节日提醒");
    EXPECT_EQ(calls[0].body, "明天 12月14日 农历十一月初六 测试节");
    EXPECT_EQ(calls[0].urgency, 1);
    EXPECT_EQ(calls[1].summary, "Tikora 闹钟");
    EXPECT_EQ(calls[1].body, "起床了");
    EXPECT_EQ(calls[1].urgency, 2);
    EXPECT_EQ(calls[1].sound, "alarm-clock-elapsed");

    // The two pages and GETINFO.
    const std::string messages = sandbox.MessageFolder();
    EXPECT_THAT(Utf8(sandbox.Root().Read("system/TMsg/vvinfo.html")), HasSubstr("2026年12月13日 星期日"));
    EXPECT_THAT(Utf8(sandbox.Root().Read("system/TMsg/vverror.html")), HasSubstr("tikora-agent"));
    EXPECT_THAT(sandbox.Root().Read("windows/TikoraPlan.ini"), HasSubstr("GETINFO=13"));

    // Both in the history.
    const std::vector<MessageRecord> history = HistoryIn(messages);
    ASSERT_EQ(history.size(), 2u);
    std::set<std::string> texts;
    for (const MessageRecord& message : history)
        texts.insert(Utf8(message.From()) + ": " + Utf8(message.Content()));
    EXPECT_EQ(texts, (std::set<std::string>{"节日提醒: 明天 12月14日 农历十一月初六 测试节", "闹钟: 起床了"}));

    // The user's own festival list, made while the agent runs, is read at once: the page
    // shows its festival; the day's reminder is not given again.
    sandbox.Root().WriteGbk("windows/Feast.txt", "12,20,用户节,1,1\n");
    const auto pageShows = [&](const std::string& text)
    {
        for (int i = 0; i < 100; ++i)
        {
            if (Utf8(sandbox.Root().Read("system/TMsg/vvinfo.html")).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    EXPECT_TRUE(pageShows("用户节"));
    EXPECT_EQ(service.WaitForCalls(3, 500).size(), 2u);
    // So is a holiday schedule.
    sandbox.Root().WriteGbk("windows/Holidays.txt", "2026-12-13 2026-12-13 休 测试假\n");
    EXPECT_TRUE(pageShows("测试假假期 第 1 天"));

    // A second agent of the same user ends at once.
    const ProcessResult second = RunProcess(TIKORA_AGENT, {}, sandbox.Root().PathOf("data"));
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_EQ(second.err, "tikora-agent: already running for this user\n");

    EXPECT_EQ(agent.Stop(), 0);
    const std::string log = agent.Stderr();
    EXPECT_THAT(log, HasSubstr("tikora-agent: ending"));
    // Its own GETINFO write wakes it, but the page is written only when it changes.
    std::size_t pages = 0;
    for (std::size_t at = log.find("daily page of"); at != std::string::npos; at = log.find("daily page of", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3u) << log;
}

TEST(AgentProcess, HelpVersionAndAWrongArgument)
{
    FolderSandbox sandbox;
    const std::string folder = sandbox.Root().Path();
    const ProcessResult help = RunProcess(TIKORA_AGENT, {"--help"}, folder);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: tikora-agent"));
    EXPECT_THAT(help.out, HasSubstr("~/.config/tikora/"));
    const ProcessResult version = RunProcess(TIKORA_AGENT, {"--version"}, folder);
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_THAT(version.out, HasSubstr("tikora-agent 1."));
    const ProcessResult wrong = RunProcess(TIKORA_AGENT, {"--daemon"}, folder);
    EXPECT_EQ(wrong.exitStatus, 2);
    EXPECT_EQ(wrong.err, "tikora-agent: --daemon: unknown argument (see --help)\n");
}
