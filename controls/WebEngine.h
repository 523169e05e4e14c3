#pragma once

class wxWebView;
class wxWindow;

// The web engine, which lives in a module of its own loaded when the first browser view
// is made: WebKit and the hundred libraries it brings take more start-up time and memory
// than the rest of the program, and a user who never opens a web page never pays for them.
namespace WebEngine
{
// Whether the engine's module is in one of the program's module folders. Cheap: the
// module is not loaded.
bool IsInstalled();

// Loads the module (once; it stays loaded) and makes the engine's view filling parent's
// client area; nullptr, after a line on stderr for a module that cannot be loaded, when
// the engine cannot be had.
wxWebView* MakeView(wxWindow* parent);

// Takes a view that MakeView made away from its parent, which is going, and destroys it
// as soon as the engine can no longer reach it.
void ReleaseView(wxWebView* view);
} // namespace WebEngine
