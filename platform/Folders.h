#pragma once

#include <string>
#include <vector>

// Where the system's folders are on Linux. Each answer comes from one function here,
// and each folder can be moved by an environment variable, which keeps tests and
// several installations apart. Paths are file-system (UTF-8) byte strings.
namespace Folders
{
// Where a profile file named by its bare name lives ("TikoraPlan.ini"): TIKORA_WINDOWS_DIR,
// else $XDG_CONFIG_HOME/tikora, else ~/.config/tikora. No closing '/'.
std::string WindowsDirectory();

// Holds the message folder: TIKORA_SYSTEM_DIR, else $XDG_DATA_HOME/tikora, else
// ~/.local/share/tikora. No closing '/'.
std::string SystemDirectory();

// The message folder "TMsg" in the system directory, with its closing '/', so that a
// full path is MessageFolder() + file name.
std::string MessageFolder();

// Where tikora-agent keeps its small state between runs: TIKORA_STATE_DIR, else
// $XDG_STATE_HOME/tikora, else ~/.local/state/tikora. No closing '/'.
std::string StateDirectory();

// Private to the user where possible: TIKORA_TEMP_DIR, else $XDG_RUNTIME_DIR, else
// $TMPDIR, else /tmp. Always with its closing '/'.
std::string TempDirectory();

// The user's Favorites folder: TIKORA_FAVORITES_DIR, else ~/Favorites. It is created
// when missing; empty when it can be neither found nor made.
std::string FavoritesFolder();

// The skin folders' parent, "tskin/", relative to the current directory (with its
// closing '/'): a skin's files are SkinFolder() + skin name + "/" + file name.
std::string SkinFolder();

// A data file of the installation that the user may replace with a copy of their own
// ("Feast.txt"): the copy in WindowsDirectory() when it exists, because an installed
// data folder is read-only; else the file in the current directory, "./" + name.
std::string UserDataFile(const std::string& name);

// The absolute path of the running program, from /proc/self/exe.
std::string OwnExecutable();

// The program file to start anew, given the running program's path as OwnExecutable()
// reads it: that path, or, when an upgrade replaced or removed the file while the
// program ran (the kernel then marks the path " (deleted)"), the file installed at that
// path now; /proc/self/exe, which still runs this program, when there is none.
std::string InstalledProgram(const std::string& runningPath);

// Where the program looks for its loadable modules, in this order: TIKORA_MODULE_DIR
// alone when it is set; else the program's own folder (a build tree) and the modules'
// folder of an installation, <prefix>/lib.../tikora beside the program's <prefix>/bin.
// No closing '/'.
std::vector<std::string> ModuleFolders();
} // namespace Folders
