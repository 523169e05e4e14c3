#include "controls/WebViewKeeper.h"

#include <wx/webview.h>

namespace
{
// The views whose first load has ended, by address, until they are destroyed.
wxVector<const wxWebView*> s_loadedViews;

void Forget(const wxWebView* view)
{
    for (auto it = s_loadedViews.begin(); it != s_loadedViews.end(); ++it)
        if (*it == view)
            return void(s_loadedViews.erase(it));
}
} // namespace

void WebViewKeeper::WatchFirstLoad(wxWebView* view)
{
    const auto loaded = [view](wxWebViewEvent& event) {
        if (!HasLoaded(view))
            s_loadedViews.push_back(view);
        event.Skip();
    };
    view->Bind(wxEVT_WEBVIEW_LOADED, loaded);
    view->Bind(wxEVT_WEBVIEW_ERROR, loaded);
    view->Bind(wxEVT_DESTROY, [view](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == view)
            Forget(view);
        event.Skip();
    });
}

bool WebViewKeeper::HasLoaded(const wxWebView* view)
{
    for (const wxWebView* loaded : s_loadedViews)
        if (loaded == view)
            return true;
    return false;
}

void WebViewKeeper::Keep(wxWebView* view)
{
    new WebViewKeeper(view);
}

WebViewKeeper::WebViewKeeper(wxWebView* view) : wxFrame(nullptr, wxID_ANY, wxString()), m_timer(this)
{
    view->Reparent(this);
    view->Bind(wxEVT_WEBVIEW_LOADED, &WebViewKeeper::OnLoadEnded, this);
    view->Bind(wxEVT_WEBVIEW_ERROR, &WebViewKeeper::OnLoadEnded, this);
    Bind(wxEVT_TIMER, &WebViewKeeper::OnTimer, this);
    m_timer.StartOnce(LONGEST_WAIT_MS);
}

void WebViewKeeper::OnLoadEnded(wxWebViewEvent& event)
{
    // The helper connects as it starts, before it loads anything; its connection may
    // still be on its way here when the load's end arrives.
    m_timer.StartOnce(SETTLE_MS);
    event.Skip();
}

void WebViewKeeper::OnTimer(wxTimerEvent&)
{
    Destroy();
}
