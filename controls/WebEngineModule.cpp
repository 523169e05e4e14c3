#include "controls/WebEngineModule.h"

#include "controls/WebViewKeeper.h"

#include <wx/webview.h>

#include <webkit2/webkit2.h>

namespace
{
// The pages shown here are GBK files written by other programs, and many declare no
// character set; WebKit would read those as Latin-1.
constexpr const char* UNDECLARED_PAGE_CHARSET = "GBK";

void ReadUndeclaredPagesAsGbk(const wxWebView& view)
{
    auto* native = static_cast<WebKitWebView*>(view.GetNativeBackend());
    webkit_settings_set_default_charset(webkit_web_view_get_settings(native), UNDECLARED_PAGE_CHARSET);
}
} // namespace

extern "C" wxWebView* TikoraMakeWebView(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxString(), wxDefaultPosition, parent->GetClientSize(),
                                     wxWebViewBackendWebKit, wxBORDER_NONE);
    if (view != nullptr)
    {
        ReadUndeclaredPagesAsGbk(*view);
        WebViewKeeper::WatchFirstLoad(view);
    }
    return view;
}

extern "C" void TikoraReleaseWebView(wxWebView* view)
{
    if (WebViewKeeper::HasLoaded(view))
        view->Destroy();
    else
        WebViewKeeper::Keep(view);
}
