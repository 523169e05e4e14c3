/*
 * Tests AgentHistory::Record: each call writes one message file into the sandbox's message folder,
 * and ReadMessageFile reads it back as a single record. Old files are pruned, but only the newest
 * KEPT_FILES of the agent's own files are kept and other files are never touched. Also tests that
 * ReminderState keeps the last reminder day in a state file, and that it reads back an unparseable
 * date as no day at all.
 */
#include "agent/AgentHistory.h"
#include "agent/ReminderState.h"

#include "FolderSandbox.h"
#include "messages/MessageFile.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{
// Only the bare file names are collected, in a set, so the checks below can ask for a name without
// depending on the directory's listing order.
std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}
} // namespace

TEST(AgentHistory, AMessageFileThatTheHistoryReads)
{
    FolderSandbox sandbox;
    const std::string path = AgentHistory::Record(Gbk::Literal("闹钟"), MakeLocalTime(2026, 12, 13, 7, 5, 0),
                                                  Gbk::Literal("起床\n---------- 了"));
    ASSERT_FALSE(path.empty());
    // The name is built from the date and time, 2026-12-13 07:05:00 giving "20261213-070500", plus
    // a two-digit counter that starts at "00" within that second.
    EXPECT_EQ(path, sandbox.MessageFolder() + "tikora-agent-20261213-070500-00.tmg");

    MessageRecords records;
    ReadMessageFile(path, records);
    ASSERT_TRUE(records[0].IsPresent());
    EXPECT_EQ(records[0].Type(), '1');
    EXPECT_EQ(records[0].From(), Gbk::Literal("闹钟"));
    EXPECT_EQ(records[0].Date(), "2026-12-13");
    EXPECT_EQ(records[0].Time(), "07:05");
    // One message: a line break or a separator in the text does not split it.
    EXPECT_EQ(records[0].Content(), Gbk::Literal("起床 =--------- 了"));
    // The second slot stays empty, which shows that the file holds exactly one record.
    EXPECT_FALSE(records[1].IsPresent());

    // Another in the same second gets a name of its own.
    EXPECT_EQ(AgentHistory::Record("x", MakeLocalTime(2026, 12, 13, 7, 5, 0), "y"),
              sandbox.MessageFolder() + "tikora-agent-20261213-070500-01.tmg");
}

TEST(AgentHistory, KeepsItsNewestThirtyAndNeverTouchesOtherFiles)
{
    FolderSandbox sandbox;
    sandbox.Root().Write("system/TMsg/notice.tmg", "1\nadmin\n2026-01-01\n08:00\nhello\n");
    sandbox.Root().Write("system/TMsg/tikora-agent-notes.txt", "not a message file");
    // This writes 35 files, one per minute from 09:00 to 09:34, so five more than are kept.
    for (int minute = 0; minute < 35; ++minute)
        ASSERT_FALSE(AgentHistory::Record("x", MakeLocalTime(2026, 12, 13, 9, minute, 0), "y").empty());

    const std::set<std::string> names = NamesIn(sandbox.MessageFolder());
    // The count is the kept files plus notice.tmg and the .txt file. The .txt file shares the
    // agent's prefix but not its message-file form.
    EXPECT_EQ(names.size(), AgentHistory::KEPT_FILES + 2);
    EXPECT_EQ(names.count("notice.tmg"), 1u);
    EXPECT_EQ(names.count("tikora-agent-notes.txt"), 1u);
    // The files for 09:00 to 09:04 were removed, and 09:05 is now the oldest one kept.
    EXPECT_EQ(names.count("tikora-agent-20261213-090400-00.tmg"), 0u); // the five oldest went
    EXPECT_EQ(names.count("tikora-agent-20261213-090500-00.tmg"), 1u);
    EXPECT_EQ(names.count("tikora-agent-20261213-093400-00.tmg"), 1u);
}

TEST(ReminderState, RemembersTheDayOfTheLastReminderAcrossRuns)
{
    FolderSandbox sandbox;
    EXPECT_FALSE(ReminderState::LastReminderDay().has_value());
    ASSERT_TRUE(ReminderState::SetLastReminderDay({2026, 12, 13}));
    ASSERT_TRUE(ReminderState::LastReminderDay().has_value());
    EXPECT_EQ(ReminderState::LastReminderDay()->IsoText(), "2026-12-13");

    // The file is written directly, bypassing SetLastReminderDay. Month 13 makes the stored date
    // invalid.
    sandbox.Root().Write("state/festival-reminder", "2026-13-40\n"); // not a date: as if none
    EXPECT_FALSE(ReminderState::LastReminderDay().has_value());
}
