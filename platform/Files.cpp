#include "platform/Files.h"

#include "platform/Descriptor.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr mode_t NEW_FILE_MODE = 0666;   // narrowed by the umask
constexpr mode_t NEW_FOLDER_MODE = 0777; // narrowed by the umask
constexpr mode_t PRIVATE_FILE_MODE = 0600; // the user's own
constexpr int TEMP_NAME_ATTEMPTS = 100;
// A temporary file is named <target>.tmp.<process id>.<serial>.
constexpr std::string_view TEMP_INFIX = ".tmp.";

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

// The file a path stands for: a link's target, else the path itself.
std::string TargetOf(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// A new, exclusively created file beside target; its name is returned in tempPath.
int CreateTempBeside(const std::string& target, std::string& tempPath)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < TEMP_NAME_ATTEMPTS; ++attempt)
    {
        tempPath = target + std::string(TEMP_INFIX) + std::to_string(getpid()) + "." + std::to_string(serial++);
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes the temporary file completely and durably before it may replace anything.
bool FillTemp(Descriptor& temp, const std::string& target, std::string_view bytes)
{
    struct stat old;
    if (stat(target.c_str(), &old) == 0 && fchmod(temp.Get(), old.st_mode & 07777) != 0)
        return false;
    return WriteAll(temp.Get(), bytes) && fsync(temp.Get()) == 0 && temp.Close();
}

// The process that writes a temporary file of target's, from the file's name; 0 for
// any other name.
pid_t WriterOf(std::string_view name, std::string_view targetName)
{
    const std::string prefix = std::string(targetName) + std::string(TEMP_INFIX);
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    name.remove_prefix(prefix.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), writer);
    return error == std::errc() && end != name.data() + name.size() && *end == '.' ? writer : 0;
}

// Removes the temporary files of target's whose process has died halfway through a
// replacement (killed, or the machine went down), so that they do not pile up.
void RemoveTempsOfTheDead(const std::string& target)
{
    const std::string targetName = std::filesystem::path(target).filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(Files::FolderOf(target), error), end; !error && entry != end;
         entry.increment(error))
    {
        const pid_t writer = WriterOf(entry->path().filename().string(), targetName);
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH)
            unlink(entry->path().c_str());
    }
}

bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SyncFolder(const std::string& folder)
{
    Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        fsync(dir.Get());
}
} // namespace

namespace Files
{
std::optional<std::string> ReadBytes(const std::string& path)
{
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string bytes;
    char buffer[8192];
    for (;;)
    {
        const ssize_t got = read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool ReplaceBytes(const std::string& path, std::string_view bytes)
{
    const std::string target = TargetOf(path);
    RemoveTempsOfTheDead(target);
    std::string tempPath;
    Descriptor temp(CreateTempBeside(target, tempPath));
    if (temp.Get() < 0)
        return false;
    if (!FillTemp(temp, target, bytes) || rename(tempPath.c_str(), target.c_str()) != 0)
    {
        unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

bool CreatePrivateFile(const std::string& path, std::string_view bytes)
{
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         PRIVATE_FILE_MODE));
    return file.Get() >= 0 && WriteAll(file.Get(), bytes) && file.Close();
}

bool MakeFolders(const std::string& path)
{
    if (IsFolder(path))
        return true;
    const std::string parent = FolderOf(path);
    if (parent != path && !MakeFolders(parent))
        return false;
    return mkdir(path.c_str(), NEW_FOLDER_MODE) == 0 || IsFolder(path); // another process may have made it
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace Files
