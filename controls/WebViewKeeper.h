#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

class wxWebView;
class wxWebViewEvent;

// Holds a web view whose page has gone until the engine can no longer reach it. wx 3.2.2
// leaves a handler of the view on the channel that the engine's helper process opens when
// it starts, and writes into the view when the helper connects: a view destroyed before
// that corrupts the heap. The keeper is a hidden window without title: while the program
// runs on (a popup has closed), it keeps the view, and the main loop, until then. When
// the program ends, the toolkit destroys it with the rest after the main loop, where no
// engine calls in any more.
class WebViewKeeper : public wxFrame
{
public:
    // Takes the view off its parent, and destroys itself with the view a moment after the
    // view's first load has ended, or at the latest after LONGEST_WAIT_MS.
    static void Keep(wxWebView* view);

    // Whether a view has ended its first load, so that it may simply be destroyed.
    static bool HasLoaded(const wxWebView* view);
    // Records that from each view's first load ending on; called as the view is made.
    static void WatchFirstLoad(wxWebView* view);

    static constexpr int SETTLE_MS = 500;
    static constexpr int LONGEST_WAIT_MS = 15000;

private:
    explicit WebViewKeeper(wxWebView* view);

    void OnLoadEnded(wxWebViewEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxTimer m_timer;
};
