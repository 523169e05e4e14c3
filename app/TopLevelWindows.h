#pragma once

#include <string>

// The top-level windows of the X display: the root window's children and, below a
// window manager's frames, their children; mapped or not.
namespace TopLevelWindows
{
// Whether one of them whose title (_NET_WM_NAME, else WM_NAME) is exactly `title` (UTF-8)
// belongs to another process than this one. Windows that carry this process's id
// (_NET_WM_PID) are passed over: the toolkit's own hidden leader window carries the
// program's name. False when there is no X display to ask.
bool AnotherProcessHas(const std::string& title);
} // namespace TopLevelWindows
