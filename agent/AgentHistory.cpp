#include "agent/AgentHistory.h"

#include "agent/AgentSchedule.h"
#include "messages/MessageFolder.h"
#include "messages/MessageRecord.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace
{
constexpr std::string_view NAME_PREFIX = "tikora-agent-";
// Files of the same second are told apart by a sequence number.
constexpr int MOST_PER_SECOND = 100;

bool IsOwnFile(std::string_view name)
{
    return name.size() > NAME_PREFIX.size() + MESSAGE_FILE_SUFFIX.size() &&
           name.substr(0, NAME_PREFIX.size()) == NAME_PREFIX &&
           name.substr(name.size() - MESSAGE_FILE_SUFFIX.size()) == MESSAGE_FILE_SUFFIX;
}

// The agent's own file names, oldest first: the names begin with their time.
std::vector<std::string> OwnFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* directory = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(directory))
            if (IsOwnFile(entry->d_name))
                names.emplace_back(entry->d_name);
        closedir(directory);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Exists(const std::string& path)
{
    struct stat status{};
    return lstat(path.c_str(), &status) == 0;
}

// A name of the agent's own pattern that is free in the folder; empty when none is.
std::string FreeName(const std::string& folder, const LocalTime& at)
{
    for (int sequence = 0; sequence < MOST_PER_SECOND; ++sequence)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%.*s%04d%02d%02d-%02d%02d%02d-%02d%.*s", static_cast<int>(NAME_PREFIX.size()),
                      NAME_PREFIX.data(), at.year, at.month, at.day, at.hour, at.minute, at.second, sequence,
                      static_cast<int>(MESSAGE_FILE_SUFFIX.size()), MESSAGE_FILE_SUFFIX.data());
        if (!Exists(folder + name))
            return name;
    }
    return std::string();
}

// Message text of one line: the reader joins lines and ends a message at a run of
// ten hyphens, which a line break or a text of the user would otherwise bring in.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    for (std::size_t run = text.find("----------"); run != std::string::npos; run = text.find("----------", run))
        text[run] = '=';
    return text;
}
} // namespace

namespace AgentHistory
{
std::string Record(const std::string& from, const LocalTime& at, const std::string& text)
{
    const std::string folder = Folders::MessageFolder();
    if (!Files::MakeFolders(folder))
        return std::string();
    const std::string name = FreeName(folder, at);
    if (name.empty())
        return std::string();

    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", at.hour, at.minute);
    const std::string message = std::string(1, MESSAGE_TYPE_TEXT) + "\n" + from + "\n" + at.Date().IsoText() + "\n" +
                                time + "\n" + OneLine(text) + "\n";
    if (!Files::ReplaceBytes(folder + name, message))
        return std::string();

    const std::vector<std::string> own = OwnFiles(folder);
    for (std::size_t i = 0; i + KEPT_FILES < own.size(); ++i)
        std::remove((folder + own[i]).c_str());
    return folder + name;
}
} // namespace AgentHistory
