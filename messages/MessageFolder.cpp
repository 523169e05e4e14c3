/*
 * Lists message files by scanning the message folder's entries in readdir order, keeping names
 * with the message suffix that stat as regular files, up to MESSAGE_FILE_LIMIT of them.
 */
#include "messages/MessageFolder.h"

#include "platform/Folders.h"

#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

namespace
{
bool HasMessageSuffix(std::string_view name)
{
    return name.size() >= MESSAGE_FILE_SUFFIX.size() &&
           name.substr(name.size() - MESSAGE_FILE_SUFFIX.size()) == MESSAGE_FILE_SUFFIX;
}

// A plain file, or a link to one.
bool IsPlainFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

std::vector<std::string> ListMessageFiles()
{
    const std::string folder = Folders::MessageFolder();
    std::vector<std::string> paths;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return paths;
    // The limit counts kept files, not entries read; the scan stops as soon as it is reached.
    while (paths.size() < MESSAGE_FILE_LIMIT)
    {
        const dirent* entry = readdir(dir);
        if (entry == nullptr)
            break;
        // The folder and the name are joined without adding a '/'.
        const std::string path = folder + entry->d_name;
        if (HasMessageSuffix(entry->d_name) && IsPlainFile(path))
            paths.push_back(path);
    }
    closedir(dir);
    return paths;
}
