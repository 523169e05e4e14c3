/*
 * Tests the shortcut text GameShortcut builds, its site address, and writing the shortcut into a
 * favorites folder. The write tests run inside a FolderSandbox and read the file back through its
 * root. The failing case points TIKORA_FAVORITES_DIR below a plain file, so the folder cannot be
 * created.
 */
#include "settings/GameShortcut.h"

#include "FolderSandbox.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

namespace
{
TEST(GameShortcut, HoldsFiveLinesWithoutALineEndAfterTheLast)
{
    EXPECT_EQ(GameShortcut::Text("http://game.example.com/"),
              "[DEFAULT]\r\n"
              "BASEURL=http://game.example.com/\r\n"
              "[InternetShortcut]\r\n"
              "URL=http://game.example.com/\r\n"
              "Modified=60E0BC09AE2CC201A2");
}

TEST(GameShortcut, LeadsToASiteHomePage)
{
    const std::string address = GameShortcut::SiteAddress();
    EXPECT_EQ(address.rfind("http", 0), 0u) << address;
    EXPECT_EQ(address.back(), '/') << address;
}

TEST(GameShortcut, IsWrittenIntoANewFavoritesFolderAndReplacedEachTime)
{
    const FolderSandbox sandbox;
    const std::string file = std::string("favorites/") + GameShortcut::FILE_NAME;
    const std::string expected = GameShortcut::Text(GameShortcut::SiteAddress());

    ASSERT_TRUE(GameShortcut::Write());
    EXPECT_EQ(sandbox.Root().Read(file), expected);

    // A longer older file checks that Write truncates the file rather than overwriting it in
    // place, which would leave the old tail after the new text.
    sandbox.Root().Write(file, "an older, longer shortcut that must not leave a tail behind\r\n\r\n");
    ASSERT_TRUE(GameShortcut::Write());
    EXPECT_EQ(sandbox.Root().Read(file), expected);
}

TEST(GameShortcut, FailsWhenTheFavoritesFolderCannotBeMade)
{
    const FolderSandbox sandbox;
    sandbox.Root().Write("plain-file", "not a folder");
    const ScopedEnv favorites("TIKORA_FAVORITES_DIR", sandbox.Root().PathOf("plain-file/Favorites").c_str());
    EXPECT_FALSE(GameShortcut::Write());
}
} // namespace
