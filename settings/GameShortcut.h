#pragma once

#include <string>

// The Internet shortcut to the game site's home page that the settings dialog puts into
// the user's Favorites folder. Its content is fixed by the build and never depends on
// anything the user typed.
namespace GameShortcut
{
// The file name in the Favorites folder (a UTF-8 file name).
constexpr const char* FILE_NAME = "Pobo游戏.url";

// The site's home page: the build setting TIKORA_GAME_URL, "http://host/".
std::string SiteAddress();

// The shortcut's bytes for an address: five lines with CR LF between them and none
// after the last.
std::string Text(const std::string& address);

// Writes the shortcut for SiteAddress() into the Favorites folder, which is created
// when missing, replacing an older one at once. False when the folder cannot be made
// or the file cannot be written; an older file then stays whole.
bool Write();
} // namespace GameShortcut
