/*
 * Tests ListMessageFiles on a FolderSandbox. It returns full paths of entries whose names end in
 * lowercase ".tmg", including a symbolic link but not a directory, and an empty list when the
 * folder does not exist. It takes at most MESSAGE_FILE_LIMIT entries, in directory order.
 */
#include "messages/MessageFolder.h"

#include "FolderSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
std::vector<std::string> Sorted(std::vector<std::string> paths)
{
    // Sorted because the listing follows the file system's order, not the names.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(MessageFolder, ListsPlainTmgFilesAsFullPaths)
{
    const FolderSandbox sandbox;
    // The message folder does not exist yet, and the result is an empty list rather than a
    // failure.
    EXPECT_TRUE(ListMessageFiles().empty()) << "no folder yet";

    const TempFolder& root = sandbox.Root();
    for (const char* name : {"a.tmg", "b.tmg", "upper.TMG", "a.tmg.bak", "tmg", "vvinfo.html"})
        root.Write(std::string("system/TMsg/") + name, "1\nA\nd\nt\nc\n");
    std::filesystem::create_directories(root.PathOf("system/TMsg/folder.tmg"));
    // The link points to a.tmg and is expected under its own name, link.tmg.
    std::filesystem::create_symlink("a.tmg", root.PathOf("system/TMsg/link.tmg"));

    const std::string folder = sandbox.MessageFolder();
    EXPECT_EQ(Sorted(ListMessageFiles()),
              (std::vector<std::string>{folder + "a.tmg", folder + "b.tmg", folder + "link.tmg"}));
}

TEST(MessageFolder, TakesTheFirstHundredInFileSystemOrder)
{
    const FolderSandbox sandbox;
    for (int i = 0; i < 120; ++i)
        sandbox.Root().Write("system/TMsg/" + std::to_string(i) + ".tmg", "");

    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(sandbox.MessageFolder()))
        listed.push_back(entry.path().string());
    // Cut to the limit, so that of 120 files the first 100 in directory order are expected, in
    // that same order.
    listed.resize(MESSAGE_FILE_LIMIT);

    EXPECT_EQ(ListMessageFiles(), listed);
}
} // namespace
