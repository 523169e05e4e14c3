#pragma once

// The web engine module (tikora-webengine.so): the one part of the program that links
// wx's web view and WebKit. WebEngine loads it when the first browser view is made.

class wxWebView;
class wxWindow;

// The module's file, in one of Folders::ModuleFolders().
inline constexpr const char* WEB_ENGINE_MODULE_FILE = "tikora-webengine.so";

// Its one entry, looked up by this name: the engine's view filling parent's client area,
// its pages read as GBK where they declare no character set; nullptr when the engine
// cannot be had.
extern "C" wxWebView* TikoraMakeWebView(wxWindow* parent);
inline constexpr const char* WEB_ENGINE_ENTRY = "TikoraMakeWebView";

// Its other entry: takes a view made by the first one away from a window that is going,
// and destroys it as soon as that is safe (at once, or once the engine has settled).
extern "C" void TikoraReleaseWebView(wxWebView* view);
inline constexpr const char* WEB_ENGINE_RELEASE = "TikoraReleaseWebView";
