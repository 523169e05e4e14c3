#include "messages/TempPage.h"

#include "platform/Folders.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr const char* TEMP_PAGE_NAME = "tikoratemp.html";
constexpr mode_t TEMP_PAGE_MODE = 0600; // the user's own

// Writes every byte, going on after partial writes and interruptions.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
} // namespace

std::string TempPagePath()
{
    return Folders::TempDirectory() + TEMP_PAGE_NAME;
}

bool WriteTempPage(const std::string& path, std::string_view html)
{
    // A page that is not there is fine; anything that cannot be removed, or that
    // another user puts back in between, makes the exclusive create below fail.
    unlink(path.c_str());
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        TEMP_PAGE_MODE);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, html);
    return close(fd) == 0 && written;
}
