#include "messages/TempPage.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <unistd.h>

namespace
{
constexpr const char* TEMP_PAGE_NAME = "tikoratemp.html";
} // namespace

std::string TempPagePath()
{
    return Folders::TempDirectory() + TEMP_PAGE_NAME;
}

bool WriteTempPage(const std::string& path, std::string_view html)
{
    // A page that is not there is fine; anything that cannot be removed, or that
    // another user puts back in between, makes the creation fail.
    unlink(path.c_str());
    return Files::CreatePrivateFile(path, html);
}
