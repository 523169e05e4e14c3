#include "messages/TempPage.h"

#include "FolderSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace
{
using namespace std::string_literals;

// GBK text, a CR LF, a NUL and a byte that is no text at all: the page holds them as
// they are.
const std::string PAGE_BYTES = "<p>\xC4\xE3\xBA\xC3</p>\r\n\0\xFF"s;

class TempPageTest : public ::testing::Test
{
protected:
    TempPageTest() { std::filesystem::create_directories(m_folders.Root().PathOf("temp")); }

    std::string PagePath() const { return m_folders.Root().PathOf("temp/tikoratemp.html"); }

    FolderSandbox m_folders;
};

TEST_F(TempPageTest, LiesInTheTemporaryDirectory)
{
    EXPECT_EQ(TempPagePath(), PagePath());
}

TEST_F(TempPageTest, HoldsExactlyTheBytesForThisUserAlone)
{
    m_folders.Root().Write("temp/tikoratemp.html", "an older and longer page than the new one");
    ASSERT_TRUE(WriteTempPage(PagePath(), PAGE_BYTES));

    EXPECT_EQ(m_folders.Root().Read("temp/tikoratemp.html"), PAGE_BYTES);
    struct stat info;
    ASSERT_EQ(lstat(PagePath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Another local user could plant a link at the page's path in a shared temporary folder
// to make the popup overwrite a file of the victim's.
TEST_F(TempPageTest, DoesNotFollowALinkPlantedAtItsPath)
{
    m_folders.Root().Write("victim.txt", "the victim's file");
    std::filesystem::create_symlink(m_folders.Root().PathOf("victim.txt"), PagePath());

    ASSERT_TRUE(WriteTempPage(PagePath(), PAGE_BYTES));

    EXPECT_EQ(m_folders.Root().Read("victim.txt"), "the victim's file");
    EXPECT_FALSE(std::filesystem::is_symlink(PagePath()));
    EXPECT_EQ(m_folders.Root().Read("temp/tikoratemp.html"), PAGE_BYTES);
}

TEST_F(TempPageTest, FailsWhereItCannotBeCreated)
{
    EXPECT_FALSE(WriteTempPage(m_folders.Root().PathOf("missing/tikoratemp.html"), PAGE_BYTES));
    // A folder in the page's place cannot be removed by unlink: the page is not written.
    std::filesystem::create_directories(PagePath());
    EXPECT_FALSE(WriteTempPage(PagePath(), PAGE_BYTES));
}
} // namespace
