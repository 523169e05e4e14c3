#include "messages/TempPage.h"

#include "FolderSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
const std::string PAGE_BYTES = "<p>\xC4\xE3\xBA\xC3</p>";

class TempPageTest : public ::testing::Test
{
protected:
    TempPageTest() { std::filesystem::create_directories(m_folders.Root().PathOf("temp")); }

    std::string PagePath() const { return m_folders.Root().PathOf("temp/tikoratemp.html"); }
    std::string Page() const { return m_folders.Root().Read("temp/tikoratemp.html"); }

    FolderSandbox m_folders;
};

TEST_F(TempPageTest, LiesInTheTemporaryDirectory)
{
    EXPECT_EQ(TempPagePath(), PagePath());
}

TEST_F(TempPageTest, ReplacesTheLastPage)
{
    m_folders.Root().Write("temp/tikoratemp.html", "an older and longer page than the new one");
    ASSERT_TRUE(WriteTempPage(PagePath(), PAGE_BYTES));
    EXPECT_EQ(Page(), PAGE_BYTES);
}

TEST_F(TempPageTest, ReplacesALinkPlantedAtItsPathWithoutFollowingIt)
{
    m_folders.Root().Write("victim.txt", "the victim's file");
    std::filesystem::create_symlink(m_folders.Root().PathOf("victim.txt"), PagePath());

    ASSERT_TRUE(WriteTempPage(PagePath(), PAGE_BYTES));

    EXPECT_EQ(m_folders.Root().Read("victim.txt"), "the victim's file");
    EXPECT_FALSE(std::filesystem::is_symlink(PagePath()));
    EXPECT_EQ(Page(), PAGE_BYTES);
}

TEST_F(TempPageTest, FailsWhereItCannotBeCreated)
{
    EXPECT_FALSE(WriteTempPage(m_folders.Root().PathOf("missing/tikoratemp.html"), PAGE_BYTES));
    // A folder in the page's place is not removed: the page is not written.
    std::filesystem::create_directories(PagePath());
    EXPECT_FALSE(WriteTempPage(PagePath(), PAGE_BYTES));
}
} // namespace
