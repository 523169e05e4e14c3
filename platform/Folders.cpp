/*
 * Works out where the program keeps and finds its files. Most folder functions first use a
 * TIKORA_* override variable when it is set and not empty. Next comes an XDG base variable holding
 * an absolute path, and last a fallback below the home folder, where HOME comes before the
 * password database. Returned folders have no closing slash, except MessageFolder and
 * TempDirectory, which end in one so that a file name can be added directly. ModuleFolders builds
 * on OwnExecutable, which reads the /proc link of the running program.
 */
#include "platform/Folders.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* WINDOWS_DIR_OVERRIDE = "TIKORA_WINDOWS_DIR";
constexpr const char* SYSTEM_DIR_OVERRIDE = "TIKORA_SYSTEM_DIR";
constexpr const char* STATE_DIR_OVERRIDE = "TIKORA_STATE_DIR";
constexpr const char* TEMP_DIR_OVERRIDE = "TIKORA_TEMP_DIR";
constexpr const char* FAVORITES_DIR_OVERRIDE = "TIKORA_FAVORITES_DIR";
constexpr const char* MODULE_DIR_OVERRIDE = "TIKORA_MODULE_DIR";

constexpr const char* PROGRAM_FOLDER = "tikora";       // below the XDG base folders
constexpr const char* MESSAGE_FOLDER = "TMsg";
constexpr const char* FAVORITES_FOLDER = "Favorites"; // below the home folder
constexpr const char* SELF_EXE = "/proc/self/exe";
// What the kernel appends to the path of a running program whose file is gone.
constexpr const char* DELETED_MARK = " (deleted)";
constexpr const char* SKIN_FOLDER = "tskin/"; // in the current directory
// From an installed program's folder to its modules' folder, as the build installs them.
constexpr const char* INSTALLED_MODULES = TIKORA_INSTALLED_MODULES;

// An environment variable that is set and not empty.
const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// A folder without closing slashes, except the root itself.
std::string WithoutClosingSlash(std::string path)
{
    // For example, "/a//" becomes "/a", while "/" stays "/" and "//" becomes "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string HomeDirectory()
{
    // HOME wins when it is set and not empty; otherwise the password entry of the real user is
    // used, and "/" is the last resort.
    if (const char* home = Variable("HOME"))
        return WithoutClosingSlash(home);
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return WithoutClosingSlash(entry->pw_dir);
    return "/";
}

// The XDG base directory rule: a relative value is invalid and ignored.
std::string XdgBase(const char* variable, const char* fallbackBelowHome)
{
    // For example, XDG_CONFIG_HOME="cfg" is ignored, which gives "$HOME/.config".
    const char* value = Variable(variable);
    if (value != nullptr && value[0] == '/')
        return WithoutClosingSlash(value);
    return HomeDirectory() + "/" + fallbackBelowHome;
}

std::string ProgramFolderIn(const char* overrideVariable, const char* xdgVariable,
                            const char* fallbackBelowHome)
{
    // An override is used as it is, even when relative, and gets no "tikora" folder added below
    // it.
    if (const char* value = Variable(overrideVariable))
        return WithoutClosingSlash(value);
    return XdgBase(xdgVariable, fallbackBelowHome) + "/" + PROGRAM_FOLDER;
}
} // namespace

namespace Folders
{
std::string WindowsDirectory()
{
    return ProgramFolderIn(WINDOWS_DIR_OVERRIDE, "XDG_CONFIG_HOME", ".config");
}

std::string SystemDirectory()
{
    return ProgramFolderIn(SYSTEM_DIR_OVERRIDE, "XDG_DATA_HOME", ".local/share");
}

std::string MessageFolder()
{
    return SystemDirectory() + "/" + MESSAGE_FOLDER + "/";
}

std::string StateDirectory()
{
    return ProgramFolderIn(STATE_DIR_OVERRIDE, "XDG_STATE_HOME", ".local/state");
}

std::string TempDirectory()
{
    std::string folder = "/tmp";
    // The first of these that is set and not empty wins, with no check that it is absolute, unlike
    // XdgBase.
    for (const char* variable : {TEMP_DIR_OVERRIDE, "XDG_RUNTIME_DIR", "TMPDIR"})
    {
        if (const char* value = Variable(variable))
        {
            folder = WithoutClosingSlash(value);
            break;
        }
    }
    // The root stays "/" rather than becoming "//"; TMPDIR="/var/tmp/" gives "/var/tmp/".
    return folder == "/" ? folder : folder + "/";
}

std::string FavoritesFolder()
{
    const char* value = Variable(FAVORITES_DIR_OVERRIDE);
    const std::string folder =
        value != nullptr ? WithoutClosingSlash(value) : HomeDirectory() + "/" + FAVORITES_FOLDER;
    // The folder is created if missing; an empty string means it could not be made.
    return Files::MakeFolders(folder) ? folder : std::string();
}

std::string SkinFolder()
{
    return SKIN_FOLDER;
}

std::string UserDataFile(const std::string& name)
{
    const std::string usersCopy = WindowsDirectory() + "/" + name;
    struct stat status{};
    // The user's copy under WindowsDirectory is used only when it is a regular file; otherwise the
    // name is looked up relative to the current directory.
    if (stat(usersCopy.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return usersCopy;
    return "./" + name;
}

std::string OwnExecutable()
{
    std::vector<char> buffer(256);
    for (;;)
    {
        // readlink adds no NUL, and a length equal to the buffer size may be cut short, so the
        // buffer doubles (256, 512, ...) until the result fits with room to spare.
        const ssize_t length = readlink(SELF_EXE, buffer.data(), buffer.size());
        if (length < 0)
            return SELF_EXE; // still names this program while it runs
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string InstalledProgram(const std::string& runningPath)
{
    std::string path = runningPath;
    // For example, "/usr/bin/tikora (deleted)" loses its last 10 bytes. A path shorter than the
    // mark gives mark 0, and the comparison then fails.
    const std::size_t mark = path.size() - std::min(path.size(), std::strlen(DELETED_MARK));
    if (path.compare(mark, std::string::npos, DELETED_MARK) == 0)
        path.erase(mark);
    // A path that is not executable falls back to the /proc link.
    return access(path.c_str(), X_OK) == 0 ? path : SELF_EXE;
}

std::vector<std::string> ModuleFolders()
{
    if (const char* value = Variable(MODULE_DIR_OVERRIDE))
        return {WithoutClosingSlash(value)};
    const std::string program = OwnExecutable();
    // A path without a slash is kept whole, since rfind then gives npos.
    const std::string programFolder = program.substr(0, program.rfind('/'));
    return {programFolder, programFolder + "/" + INSTALLED_MODULES};
}
} // namespace Folders
