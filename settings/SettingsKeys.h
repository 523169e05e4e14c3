#pragma once

#include <cstddef>
#include <string>

// The shared settings file: one section of one file, named by its bare name so that
// every program of the installation reaches the same file. Other programs read the
// alarm and reminder keys and write GETINFO and USER.
namespace SettingsKeys
{
constexpr const char* FILE_NAME = "TikoraPlan.ini";
constexpr const char* SECTION = "TIKORAINFO";

// A text key, read into a buffer of capacity bytes: at most capacity - 1 bytes of text.
struct TextKey
{
    const char* name;
    std::size_t capacity;
    const char* defaultValue;
};

// An integer key, stored as "%d" text.
struct IntKey
{
    const char* name;
    int defaultValue;
};

// In the order in which the settings dialog writes them.
constexpr TextKey PTIME{"PTIME", 20, "00:00"}; // alarm time of day, "%d:%d" (7:5)
constexpr TextKey PMSG{"PMSG", 1024, ""};      // alarm message
constexpr IntKey PFLAG{"PFLAG", 0};            // 1 = alarm on
constexpr IntKey MSGFLAG{"MSGFLAG", 1};        // 1 = status-bar reminder, any other = popup window
constexpr IntKey TXFLAG{"TXFLAG", 1};          // festivals reminded of: 0 all, 1 important, 2 none; -1 unset
constexpr IntKey TXTIME{"TXTIME", 0};          // festival reminder: 0 on the day, 1 or 2 days ahead; -1 unset

constexpr TextKey SKIN{"SKIN", 20, ""};        // current skin folder; missing or empty: DefaultSkin()
constexpr IntKey GETINFO{"GETINFO", -1};       // day of the month of the stored daily page; -1 matches no day
constexpr TextKey USER{"USER", 50, "guest"};   // user name sent with the daily information request

// The skin used when SKIN is missing or empty, and written back when the current skin
// cannot be loaded: 飘雪之冬, as GBK text.
const std::string& DefaultSkin();
} // namespace SettingsKeys
