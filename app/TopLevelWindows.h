#pragma once

#include <string>
#include <vector>

// The top-level windows of the X display: the root window's children and, below a
// window manager's frames, their children; mapped or not.
namespace TopLevelWindows
{
struct WindowInfo
{
    unsigned long id;  // the X window
    std::string title; // _NET_WM_NAME, else WM_NAME (UTF-8 or Latin-1 bytes as stored)
    unsigned long pid; // _NET_WM_PID, 0 when the window does not carry one
    bool viewable;     // mapped, with every ancestor mapped
};

// Every top-level window; empty when there is no X display to ask.
std::vector<WindowInfo> List();

// Whether one of them titled exactly `title` belongs to another process than this one.
// Windows that carry this process's id are passed over: the toolkit's own hidden leader
// window carries the program's name, and the pages may already exist.
bool AnotherProcessHas(const std::string& title);
} // namespace TopLevelWindows
