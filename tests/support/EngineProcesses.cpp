/*
 * Lists the web engine helpers below a process by reading /proc once into a map from id to parent
 * and name. It then walks up the parents of each entry whose name starts with "WebKit" until it
 * meets the ancestor or leaves that map.
 */
#include "EngineProcesses.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
constexpr const char* ENGINE_PROCESS_PREFIX = "WebKit";

struct ProcessEntry
{
    pid_t parent;
    std::string name;
};

// Every process of the machine by its id: its parent and its name, from /proc/<id>/stat.
std::map<pid_t, ProcessEntry> Processes()
{
    std::map<pid_t, ProcessEntry> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string id = entry.path().filename();
        // Only all-digit entries of /proc are processes; names such as "self" are skipped.
        if (!std::all_of(id.begin(), id.end(), ::isdigit))
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "<id> (<name>) <state> <parent> ...": the name may hold spaces and parentheses.
        const auto open = line.find('(');
        // The last ')' is taken, so a name like "a) b" keeps its inner parenthesis.
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue; // the process ended while we looked
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        // After the name come the state letter and then the parent id.
        rest >> state >> parent;
        processes[std::stoi(id)] = {parent, line.substr(open + 1, close - open - 1)};
    }
    return processes;
}
} // namespace

std::vector<std::string> EngineHelpersOf(pid_t ancestor)
{
    const std::map<pid_t, ProcessEntry> processes = Processes();
    std::vector<std::string> helpers;
    for (const auto& [id, process] : processes)
    {
        if (process.name.rfind(ENGINE_PROCESS_PREFIX, 0) != 0)
            continue;
        // The walk stops at ids 0 and 1 and at a parent missing from the snapshot. For example,
        // helper 300 with parent 200, whose parent is the ancestor 100, is kept.
        for (pid_t above = process.parent; above > 1 && processes.count(above); above = processes.at(above).parent)
        {
            if (above == ancestor)
            {
                helpers.push_back(process.name);
                break;
            }
        }
    }
    return helpers;
}
