#include "platform/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
using namespace std::string_literals;

// GBK text, a CR LF, a NUL and a byte that is no text at all: the file holds them as
// they are.
const std::string BYTES = "<p>\xC4\xE3\xBA\xC3</p>\r\n\0\xFF"s;

TEST(CreatePrivateFile, HoldsExactlyTheBytesForThisUserAlone)
{
    const TempFolder folder;
    ASSERT_TRUE(Files::CreatePrivateFile(folder.PathOf("page.html"), BYTES));

    EXPECT_EQ(folder.Read("page.html"), BYTES);
    struct stat info;
    ASSERT_EQ(lstat(folder.PathOf("page.html").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Another local user may plant a file or a link at the path beforehand, to have the
// write land in a file of the victim's.
TEST(CreatePrivateFile, RefusesWhateverAlreadyStandsAtThePath)
{
    struct Planted
    {
        const char* what;
        std::function<void(const TempFolder&)> plant;
    };
    const std::vector<Planted> cases = {
        {"a file", [](const TempFolder& f) { f.Write("page.html", "planted"); }},
        {"a link to a file",
         [](const TempFolder& f) {
             f.Write("victim.txt", "the victim's file");
             std::filesystem::create_symlink(f.PathOf("victim.txt"), f.PathOf("page.html"));
         }},
        {"a link to nothing yet",
         [](const TempFolder& f) { std::filesystem::create_symlink(f.PathOf("victim.txt"), f.PathOf("page.html")); }},
    };
    for (const Planted& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        c.plant(folder);
        const std::string before = folder.Read("page.html");

        EXPECT_FALSE(Files::CreatePrivateFile(folder.PathOf("page.html"), BYTES));

        EXPECT_EQ(folder.Read("page.html"), before);
        EXPECT_NE(folder.Read("victim.txt"), BYTES);
    }
}
} // namespace
