#include "settings/GameShortcut.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#ifndef TIKORA_GAME_URL
#error "the build defines TIKORA_GAME_URL"
#endif

namespace
{
constexpr const char* LINE_END = "\r\n";
// Stamped into every shortcut, as the readers of such files expect a modification mark.
constexpr const char* MODIFIED = "60E0BC09AE2CC201A2";
} // namespace

namespace GameShortcut
{
std::string SiteAddress()
{
    return TIKORA_GAME_URL;
}

std::string Text(const std::string& address)
{
    return std::string("[DEFAULT]") + LINE_END +
           "BASEURL=" + address + LINE_END +
           "[InternetShortcut]" + LINE_END +
           "URL=" + address + LINE_END +
           "Modified=" + MODIFIED;
}

bool Write()
{
    const std::string folder = Folders::FavoritesFolder();
    return !folder.empty() && Files::ReplaceBytes(folder + "/" + FILE_NAME, Text(SiteAddress()));
}
} // namespace GameShortcut
