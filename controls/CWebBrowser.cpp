#include "controls/CWebBrowser.h"

#include "controls/BrowserAddress.h"

#include <wx/sizer.h>
#include <wx/webview.h>

#include <webkit2/webkit2.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebBrowser, wxPanel);

namespace
{
// The pages shown here are GBK files written by other programs, and many declare no
// character set; WebKit would read those as Latin-1.
constexpr const char* UNDECLARED_PAGE_CHARSET = "GBK";

void ReadUndeclaredPagesAsGbk(const wxWebView& view)
{
    auto* native = static_cast<WebKitWebView*>(view.GetNativeBackend());
    webkit_settings_set_default_charset(webkit_web_view_get_settings(native),
                                        UNDECLARED_PAGE_CHARSET);
}
} // namespace

bool CWebBrowser::Create(const wxRect& rect, wxWindow* parent, int id)
{
    return wxPanel::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE) &&
           CreateView();
}

bool CWebBrowser::CreateView()
{
    wxASSERT_MSG(m_view == nullptr, "the browser already has its view");
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        return false;
    m_view = wxWebView::New(this, wxID_ANY, wxString(), wxDefaultPosition, GetClientSize(),
                            wxWebViewBackendWebKit, wxBORDER_NONE);
    if (m_view == nullptr)
        return false;
    ReadUndeclaredPagesAsGbk(*m_view);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, wxSizerFlags(1).Expand());
    SetSizer(sizer);
    return true;
}

void CWebBrowser::Navigate(const std::string& url)
{
    if (m_view != nullptr)
        m_view->LoadURL(wxString::FromUTF8(BrowserAddress(url)));
}
